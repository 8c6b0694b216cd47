# The reports: `vkcal print schedule` of 100,000 entries against `vkcal list`, the report layout
# against making its cells, and a preview page painted at 100 %.
add_executable(bench_print_reports ${CMAKE_CURRENT_LIST_DIR}/bench_print_reports.cpp)
target_link_libraries(bench_print_reports PRIVATE printing benchmark::benchmark)
target_compile_definitions(bench_print_reports PRIVATE VKCAL_PATH="$<TARGET_FILE:vkcal>")
add_dependencies(bench_print_reports vkcal)
