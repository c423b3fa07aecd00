# Helpers shared by every folder: a platform module, a test program, a benchmark.

# brantisol_platform_module(<name> SOURCES ... [LIBS ...])
# A library `platform_<name>` whose headers are included as "<name>/header.h" from the
# platform folder. Shared, not static: the program and both of its libraries must see one
# copy of the layer's state (the class registry, the installed clock and message-box
# service, window hooks), which static copies linked into each would split.
function(brantisol_platform_module name)
  cmake_parse_arguments(M "" "" "SOURCES;LIBS" ${ARGN})
  add_library(platform_${name} SHARED ${M_SOURCES})
  target_include_directories(platform_${name} PUBLIC ${PROJECT_SOURCE_DIR}/platform)
  target_link_libraries(platform_${name} PUBLIC ${M_LIBS})
endfunction()

# brantisol_test_code(<target>)
# Test code is built for checking, not for speed or a debugger: with the optimisations that keep
# the compiler's warnings (-Og) and no more, without debug information, and its sources compiled
# eight at a time as one unit, so that the Qt and GoogleTest headers every test file includes
# are read once a batch. GCC takes a fixture in a file's anonymous namespace, once the file is
# part of a batch, for one declared in a header and warns of it (subobject-linkage); the file's
# own tests are its only users. The code under test keeps the tree's -O2 -g.
function(brantisol_test_code target)
  target_compile_options(${target} PRIVATE -Og -g0 -Wno-subobject-linkage)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
endfunction()

# brantisol_suite_tests(<name> [PREFIX <prefix>] [FILTER <pattern>] [PROPERTIES ...])
# One CTest entry per test suite of GoogleTest program <name> (the cases the filter chooses),
# named <name>.<prefix><suite>: two programs may each have a suite of the same name. The suites
# are listed when CTest starts, again whenever the program is newer than the list.
set(BRANTISOL_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/BrantisolTestSuites.cmake)
function(brantisol_suite_tests name)
  cmake_parse_arguments(S "" "PREFIX;FILTER" "PROPERTIES" ${ARGN})
  set(entry "${name}.${S_PREFIX}")
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${name}${S_PREFIX}")
  set(suites_file "${base}suites.cmake")
  file(GENERATE OUTPUT "${base}include.cmake" CONTENT
"if(EXISTS [==[$<TARGET_FILE:${name}>]==])
  if(NOT EXISTS [==[${suites_file}]==] OR
     NOT [==[${suites_file}]==] IS_NEWER_THAN [==[$<TARGET_FILE:${name}>]==] OR
     NOT [==[${suites_file}]==] IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\")
    set(EXECUTABLE [==[$<TARGET_FILE:${name}>]==])
    set(FILTER [==[${S_FILTER}]==])
    set(PREFIX [==[${entry}]==])
    set(PROPERTIES [==[${S_PROPERTIES}]==])
    set(SUITES_FILE [==[${suites_file}]==])
    include([==[${BRANTISOL_TEST_SUITES_SCRIPT}]==])
  endif()
  if(EXISTS [==[${suites_file}]==])
    include([==[${suites_file}]==])
  else()
    add_test(${entry}NOT_LISTED ${entry}NOT_LISTED)
  endif()
else()
  add_test(${entry}NOT_BUILT ${entry}NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}include.cmake")
endfunction()

# brantisol_test(<name> [OWN_MAIN] SOURCES ... [LIBS ...])
# A GoogleTest program run headless through CTest, one CTest entry per test suite. It starts
# in the shared main with the program's application object, or with OWN_MAIN in a main of its
# sources.
function(brantisol_test name)
  cmake_parse_arguments(T "OWN_MAIN" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE testsupport ${T_LIBS})
  if(NOT T_OWN_MAIN)
    target_link_libraries(${name} PRIVATE testsupport_main)
  endif()
  brantisol_test_code(${name})
  # The test programs choose the offscreen platform themselves when none is set.
  brantisol_suite_tests(${name}
    PROPERTIES ENVIRONMENT "BRANTISOL_TEST_OUTPUT=${PROJECT_BINARY_DIR}/test-output")
endfunction()

# brantisol_zone_tests(<name> SOURCES ... [LIBS ...])
# A test program run once in each time zone whose clock change skips midnight (Santiago, Beirut,
# Havana), one CTest entry per zone named after its city: dates must hold on days without a
# midnight.
function(brantisol_zone_tests name)
  cmake_parse_arguments(Z "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${Z_SOURCES})
  target_link_libraries(${name} PRIVATE testsupport_main ${Z_LIBS})
  brantisol_test_code(${name})
  foreach(zone America/Santiago Asia/Beirut America/Havana)
    string(REGEX REPLACE "^.*/" "" city "${zone}")
    add_test(NAME ${name}.${city} COMMAND ${name})
    set_tests_properties(${name}.${city} PROPERTIES
      ENVIRONMENT "TZ=${zone};BRANTISOL_TEST_OUTPUT=${PROJECT_BINARY_DIR}/test-output")
  endforeach()
endfunction()

# brantisol_scaled_tests(<name> [FILTER <pattern>])
# The cases of test program <name> (those matching the filter) run again at the larger scales
# users choose: 150 % on a 1366 x 768 screen and 200 % on a 1920 x 1080 one, named
# "<name>.scale150." and "<name>.scale200." before their suites' names.
function(brantisol_scaled_tests name)
  cmake_parse_arguments(S "" "FILTER" "" ${ARGN})
  foreach(scale 150 200)
    set(screen "1366x768,1.5")
    if(scale EQUAL 200)
      set(screen "1920x1080,2")
    endif()
    brantisol_suite_tests(${name}
      PREFIX "scale${scale}."
      FILTER "${S_FILTER}"
      PROPERTIES ENVIRONMENT "BRANTISOL_TEST_OUTPUT=${PROJECT_BINARY_DIR}/test-output/scale${scale}"
                 ENVIRONMENT_MODIFICATION "BRANTISOL_TEST_SCREEN=set:${screen}")
  endforeach()
endfunction()

# brantisol_benchmark(<name> SOURCES ... [LIBS ...])
# A Google Benchmark program `bench_<name>` in the build's bench folder, run by `make bench`.
function(brantisol_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(bench_${name} ${B_SOURCES})
  target_link_libraries(bench_${name} PRIVATE benchmark::benchmark ${B_LIBS})
  set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
  add_dependencies(benchmarks bench_${name})
endfunction()
