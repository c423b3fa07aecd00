# The grid's input, editing, message hook, tool tips and life cycle (included by
# CMakeLists.txt of this folder).
target_sources(KestrovaCommonControls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/hook/message_hook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input/grid_navigation.cpp)

brantisol_test(grid_interaction_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/hook_message_hook_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/input_navigation_test.cpp
  LIBS KestrovaCommonControls)
