find_package(benchmark REQUIRED)
add_executable(draw_bench ${CMAKE_CURRENT_LIST_DIR}/draw_bench.cpp)
target_link_libraries(draw_bench PRIVATE vexa_core benchmark::benchmark)
