# The grid's input, editing, message hook, tool tips and life cycle (included by
# CMakeLists.txt of this folder).
target_sources(KestrovaCommonControls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/edit/cell_editor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edit/edit_key_filter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hook/focus_commit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hook/grid_window_proc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hook/message_hook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input/grid_interaction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input/grid_navigation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input/key_handler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input/mouse_drop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input/mouse_handler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input/mouse_move.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lifecycle/grid_lifecycle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lifecycle/grid_property_bag.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ledger_grid_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tooltip/cell_tool_tip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tooltip/tip_layout.cpp)

brantisol_test(grid_interaction_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/drop_text_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/edit_cell_editor_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/edit_edge_keys_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/edit_hosted_grid_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/hook_focus_commit_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/hook_grid_window_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/hook_message_hook_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/hook_running_grid.h
    ${CMAKE_CURRENT_LIST_DIR}/tests/input_deleted_in_event_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/input_hosted_grid_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/input_key_handler_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/input_mouse_handler_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/input_navigation_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/input_scroll_into_view_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/layout_lazy_row_heights_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/layout_refilled_scroll_bar_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/lifecycle_property_bag_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/mouse_gestures_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/lifecycle_grid_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/tooltip_layout_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/tooltip_pause_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/totals_writers_test.cpp
  LIBS KestrovaCommonControls Qt6::Test)

# The same grid under a plain QApplication: this test program has its own main.
brantisol_test(grid_plain_host_tests OWN_MAIN
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/plain_application_host_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/plain_host_commit_outcome_test.cpp
  LIBS KestrovaCommonControls Qt6::GuiPrivate)
