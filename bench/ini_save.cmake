# Saving the settings file from several processes at once, and killing them mid-save, against
# the same saves without sharing, in the same run (ini_save_bench writers | kills).
add_executable(ini_save_bench ${CMAKE_CURRENT_LIST_DIR}/ini_save_bench.cpp)
target_link_libraries(ini_save_bench PRIVATE vexa_core)
