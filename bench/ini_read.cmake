# Reading one setting, the way every window does, against reading the same file's bytes with
# nothing but open, read and close, in the same run.
find_package(benchmark REQUIRED)
add_executable(ini_read_bench ${CMAKE_CURRENT_LIST_DIR}/ini_read_bench.cpp)
target_link_libraries(ini_read_bench PRIVATE vexa_core benchmark::benchmark)
target_compile_definitions(ini_read_bench PRIVATE
    VEXA_SHIPPED_SETTINGS="${PROJECT_SOURCE_DIR}/assets/VXA.ini")
