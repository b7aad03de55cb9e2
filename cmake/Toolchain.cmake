# Compiler, linker and cache settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# g++ is the compiler that we ship with, and whose warnings we heed; clang only builds the fuzz targets.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wall -Wextra -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                        -Wno-missing-field-initializers)
    # g++ 12 raises these falsely inside the standard library's strings, optionals and vectors.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-stringop-overread
                        -Wno-array-bounds -Wno-psabi)
endif()
# Fused multiply-adds would make generated content differ from one processor to the next.
add_compile_options(-ffp-contract=off)

if(LANTERNVALE_SANITIZERS)
    add_compile_options(-fsanitize=${LANTERNVALE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${LANTERNVALE_SANITIZERS})
endif()

find_program(LANTERNVALE_CCACHE ccache)
# clang's precompiled headers hold absolute paths, and cannot be shared between clones.
if(LANTERNVALE_CCACHE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # With paths made relative, every clone and worktree on a machine shares one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_INODECACHE=1 CCACHE_DEPEND=1 ${LANTERNVALE_CCACHE})
endif()

find_program(LANTERNVALE_MOLD mold)
if(LANTERNVALE_MOLD AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
