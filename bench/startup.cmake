# Start-up (splash, then the main window) against a bare program, timed by startup.py; and
# "Think Lucky" of the main window.
if(VEXA_BUILD_GUI)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    add_executable(bare_window ${CMAKE_CURRENT_LIST_DIR}/bare_window.cpp)
    target_link_libraries(bare_window PRIVATE Qt6::Widgets)
    add_executable(main_window_bench ${CMAKE_CURRENT_LIST_DIR}/main_window_bench.cpp)
    target_link_libraries(main_window_bench PRIVATE vexa_ui Qt6::Test)
    target_compile_definitions(main_window_bench PRIVATE
        VEXA_SHIPPED_INI="${PROJECT_SOURCE_DIR}/assets/VXA.ini")
endif()
