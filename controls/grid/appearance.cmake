# The grid's painter, looks, metrics, scroll bars, column sizing and text fitting (included
# by CMakeLists.txt of this folder).
target_sources(KestrovaCommonControls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/layout/column_sizing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/layout/fit_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/layout/grid_metrics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/layout/layout_store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/layout/scroll_bars.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ledger_grid_appearance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ledger_grid_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ledger_grid_paint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paint/cell_painter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paint/grid_colors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paint/grid_painter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paint/header_looks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paint/header_painter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paint/image_list_source.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paint/primitives.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paint/theme_colors.cpp)
target_link_libraries(KestrovaCommonControls PUBLIC platform_window)

brantisol_test(grid_appearance_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/layout_column_sizing_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/layout_fit_text_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/layout_members_dispatch_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/layout_metrics_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/layout_scroll_bars_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/paint_colors_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/paint_grid_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/paint_header_looks_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/paint_properties_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/paint_scripts_test.cpp
  LIBS KestrovaCommonControls)
# Cells in every script, again at 150 % and 200 %.
brantisol_scaled_tests(grid_appearance_tests FILTER "Scripts.*")
