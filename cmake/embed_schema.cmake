# Writes `output`, a source file that defines schemaFiles() with the text of every .sql file in `folder`.
function(embed_schema folder output)
    file(GLOB files CONFIGURE_DEPENDS ${folder}/*.sql)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
    set(entries "")
    foreach(file ${files})
        cmake_path(GET file FILENAME name)
        file(READ ${file} text)
        string(APPEND entries "        {\"${name}\", R\"schema(${text})schema\"},\n")
    endforeach()
    file(WRITE ${output}.new
         "#include \"platform/database/schema.h\"\n\n"
         "std::span<const stock::SchemaFile> stock::schemaFiles() {\n"
         "    static const SchemaFile files[] = {\n${entries}    };\n    return files;\n}\n")
    file(COPY_FILE ${output}.new ${output} ONLY_IF_DIFFERENT)
endfunction()
