# bulex_gzip(TARGET SOURCE OUT_VAR): compresses SOURCE at build time as Debian wants manual pages
# and changelogs, with the most compression and without a name or time stamp inside (-n), so
# that the same sources give the same package. Sets OUT_VAR to the compressed file.
function(bulex_gzip target source out_var)
    get_filename_component(name ${source} NAME)
    # A folder of its own, so that a source configured into the binary folder is not replaced;
    # an optional fourth argument names a folder in it, for pages of one name in two languages.
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/gzip/${ARGV3}/${name})
    add_custom_command(OUTPUT ${copy}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
        COMMAND gzip -9nf ${copy}
        DEPENDS ${source}
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${copy}.gz)
    set(${out_var} ${copy}.gz PARENT_SCOPE)
endfunction()
