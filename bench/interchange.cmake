# iCalendar and CSV export and import of a large schedule, against writing and reading the
# schedule's own file.
add_executable(bench_interchange ${CMAKE_CURRENT_LIST_DIR}/bench_interchange.cpp)
target_link_libraries(bench_interchange PRIVATE interchange benchmark::benchmark)
