# Opening, verifying and sorting names in the names editor, against reading the names file.
if(TARGET names_editor)
    add_executable(bench_names_editor ${CMAKE_CURRENT_LIST_DIR}/bench_names_editor.cpp)
    target_link_libraries(bench_names_editor PRIVATE names_editor benchmark::benchmark)
endif()
