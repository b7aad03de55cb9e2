# Writes SourceHashes.cpp, which lists the SHA-256 of every source below FOLDER.
file(GLOB_RECURSE sources RELATIVE ${FOLDER} ${FOLDER}/*.cpp ${FOLDER}/*.h)
foreach(source IN LISTS sources)
    file(SHA256 ${FOLDER}/${source} hash)
    string(APPEND rows "        {\"${source}\", \"${hash}\"},\n")
endforeach()
file(WRITE SourceHashes.cpp "#include \"tools/content/frame/RecipeBook.h\"

Content::FileHashes Content::OwnSourceHashes() {
    return {
${rows}    };
}
")
