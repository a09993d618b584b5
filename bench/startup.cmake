# Start-up: Vexa against a bare Qt window program, timed by bench/startup_bench.py.
add_executable(bare_window ${CMAKE_CURRENT_LIST_DIR}/bare_window.cpp)
target_link_libraries(bare_window PRIVATE Qt6::Widgets)
