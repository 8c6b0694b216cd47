# The schedule list refill, the week refresh and `vkcal week` against `vkcal info`.
add_executable(bench_views ${CMAKE_CURRENT_LIST_DIR}/bench_views.cpp)
target_link_libraries(bench_views PRIVATE model benchmark::benchmark)
if(TARGET vkcal)
    target_compile_definitions(bench_views PRIVATE VKCAL_PATH="$<TARGET_FILE:vkcal>")
    add_dependencies(bench_views vkcal)
endif()
