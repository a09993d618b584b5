# The three dialogs, each created, filled and painted once, against a bare dialog with the
# same buttons (Qt Test benchmark; run it offscreen: QT_QPA_PLATFORM=offscreen).
if(VEXA_BUILD_GUI)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    add_executable(dialogs_bench ${CMAKE_CURRENT_LIST_DIR}/dialogs_bench.cpp)
    target_link_libraries(dialogs_bench PRIVATE vexa_ui Qt6::Test)
    target_compile_definitions(dialogs_bench PRIVATE
        VEXA_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
endif()
