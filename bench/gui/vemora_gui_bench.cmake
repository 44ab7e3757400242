# Benchmarks that drive Vemora's windows (offscreen); they link the view layer.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(vemora_date_change_bench ${CMAKE_CURRENT_LIST_DIR}/vemora_date_change_bench.cpp)
target_link_libraries(vemora_date_change_bench PRIVATE gui_vemora benchmark::benchmark)
organizer_qt_pch(vemora_date_change_bench)

# The yardstick for whole-program start-up: a bare Qt window that is drawn into a PNG, as the
# programs do with --screenshot.
add_executable(bare_window_start ${CMAKE_CURRENT_LIST_DIR}/bare_window_start.cpp)
target_link_libraries(bare_window_start PRIVATE Qt6::Widgets)

# The nutrient table over the USDA SR files (not part of the repository; the program says so
# and measures nothing when they are absent).
add_executable(nutrient_table_bench ${CMAKE_CURRENT_LIST_DIR}/nutrient_table_bench.cpp)
target_link_libraries(nutrient_table_bench PRIVATE gui_vemora benchmark::benchmark)
target_compile_definitions(nutrient_table_bench PRIVATE
    USDA_SR_DIR="${PROJECT_SOURCE_DIR}/../shared/data/usda-sr")
organizer_qt_pch(nutrient_table_bench)

# The basal and weight trackers: ShowDate, and a basal click with its save.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(vemora_tracker_bench ${CMAKE_CURRENT_LIST_DIR}/vemora_tracker_bench.cpp)
target_link_libraries(vemora_tracker_bench PRIVATE gui_vemora organizer_qt_test benchmark::benchmark)
organizer_qt_pch(vemora_tracker_bench)

# ShowDate of the exercise, blood pressure and health trackers (offscreen).
add_executable(vemora_body_trackers_bench ${CMAKE_CURRENT_LIST_DIR}/vemora_body_trackers_bench.cpp)
target_link_libraries(vemora_body_trackers_bench PRIVATE gui_vemora benchmark::benchmark)
organizer_qt_pch(vemora_body_trackers_bench)
