# How libraries, programs and tests are declared. Sources are found by folder, so a new file needs no edit here.

# One precompiled header serves every target. g++ finds it beside the header that -include names; a relative name
# keeps the command lines, and so the compiler cache, the same in every clone.
function(_lanternvale_precompile)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    get_directory_property(options COMPILE_OPTIONS)
    get_directory_property(definitions COMPILE_DEFINITIONS)
    list(TRANSFORM definitions PREPEND -D)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
    configure_file(${PROJECT_SOURCE_DIR}/cmake/Precompiled.h ${PROJECT_BINARY_DIR}/Precompiled.h COPYONLY)
    add_custom_command(
        OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.h.gch
        COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} ${CMAKE_CXX_COMPILER} -std=c++20 ${flags} ${options} ${definitions}
                -MD -MF Precompiled.d -x c++-header -c Precompiled.h -o Precompiled.h.gch
        DEPENDS ${PROJECT_BINARY_DIR}/Precompiled.h
        DEPFILE ${PROJECT_BINARY_DIR}/Precompiled.d
        WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
        COMMENT "Precompiling the standard headers"
        VERBATIM)
    add_custom_target(precompiled DEPENDS ${PROJECT_BINARY_DIR}/Precompiled.h.gch)
endfunction()
_lanternvale_precompile()

function(_lanternvale_configure target)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${target} PRIVATE "SHELL:-include Precompiled.h")
    add_dependencies(${target} precompiled)
endfunction()

# Every .cpp in and below `folder`, except in sub-folders that have a CMakeLists.txt of their own.
function(_lanternvale_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    file(GLOB_RECURSE nested CONFIGURE_DEPENDS ${folder}/*/CMakeLists.txt)
    foreach(list_file IN LISTS nested)
        cmake_path(GET list_file PARENT_PATH other)
        foreach(source IN LISTS sources)
            cmake_path(IS_PREFIX other ${source} inside)
            if(inside)
                list(REMOVE_ITEM sources ${source})
            endif()
        endforeach()
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Adds each folder that has a CMakeLists.txt. Patterns such as * are allowed.
function(lanternvale_add_folders)
    foreach(pattern IN LISTS ARGN)
        file(GLOB list_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pattern}/CMakeLists.txt)
        foreach(list_file IN LISTS list_files)
            cmake_path(GET list_file PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# lanternvale_library(name [PUBLIC targets...] [PRIVATE targets...])
# A static library of the current folder's sources, main.cpp aside.
function(lanternvale_library name)
    cmake_parse_arguments(arg "" "" "PUBLIC;PRIVATE" ${ARGN})
    _lanternvale_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_PUBLIC})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    _lanternvale_configure(${name})
endfunction()

# lanternvale_program(name targets...)
# A program in bin/, from the current folder's main.cpp.
function(lanternvale_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    _lanternvale_configure(${name})
endfunction()

# lanternvale_test(name [LABELS labels...] LINK targets...)
# A GoogleTest program of the current folder's sources. Each test runs in a process of its own.
# The label "threads" puts a program in the ThreadSanitizer run.
function(lanternvale_test name)
    cmake_parse_arguments(arg "" "" "LABELS;LINK" ${ARGN})
    _lanternvale_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_LINK} test_support GTest::gmock_main)
    _lanternvale_configure(${name})
    list(JOIN arg_LABELS "-" label)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT 900 LABELS "${name}-${label}")
    if("threads" IN_LIST arg_LABELS)
        add_dependencies(threaded_tests ${name})
    endif()
endfunction()
add_custom_target(threaded_tests)
