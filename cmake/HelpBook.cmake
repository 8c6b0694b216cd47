# The HTML help book (help/ in the source tree) is installed beside the program: the program looks
# for help/index.html in its own folder.
#
# velmar_copy_help_book(target): copies help/ next to target's executable whenever a page changes,
# as part of building target.
function(velmar_copy_help_book target)
    set(book_source ${PROJECT_SOURCE_DIR}/help)
    file(GLOB book_files CONFIGURE_DEPENDS ${book_source}/*)
    # The executable's folder, named without generator expressions so that copying the book does
    # not depend on linking the program.
    get_target_property(program_folder ${target} RUNTIME_OUTPUT_DIRECTORY)
    if(NOT program_folder)
        get_target_property(program_folder ${target} BINARY_DIR)
    endif()
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_help_book.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E remove_directory ${program_folder}/help
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${book_source} ${program_folder}/help
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${book_files}
        COMMENT "Copying the help book beside ${target}"
        VERBATIM)
    add_custom_target(${target}_help_book ALL DEPENDS ${stamp})
    add_dependencies(${target} ${target}_help_book)
    # Installed, the book lives in the shared data folder, where the program also looks for it.
    install(DIRECTORY ${book_source}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/velmar-calendar/help)
endfunction()
