# The page printer: layout and layout + PDF of a 10,000-row table against a plain drawText loop
# into the same PDF writer, preview painting, memory per recorded page.
add_executable(bench_printing ${CMAKE_CURRENT_LIST_DIR}/bench_printing.cpp)
target_link_libraries(bench_printing PRIVATE printing benchmark::benchmark)
