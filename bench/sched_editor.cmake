# The schedule editor: opening, confirmed adds, Examine, Purge and Save, against reading the file.
if(TARGET sched_editor)
    add_executable(bench_sched_editor ${CMAKE_CURRENT_LIST_DIR}/bench_sched_editor.cpp)
    target_link_libraries(bench_sched_editor PRIVATE sched_editor benchmark::benchmark)
endif()
