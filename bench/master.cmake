# Loading the master schedule against decompressing the same files, and calendar day queries.
add_executable(bench_master ${CMAKE_CURRENT_LIST_DIR}/bench_master.cpp)
target_link_libraries(bench_master PRIVATE model platform benchmark::benchmark)
