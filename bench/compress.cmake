# The two codecs against zlib level 6 on a realistic schedule payload.
add_executable(bench_codecs ${CMAKE_CURRENT_LIST_DIR}/bench_codecs.cpp)
target_link_libraries(bench_codecs PRIVATE compress model benchmark::benchmark ZLIB::ZLIB)
