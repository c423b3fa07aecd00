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

# brantisol_test(<name> SOURCES ... [LIBS ...])
# A GoogleTest program run headless through CTest, one CTest entry per test case.
function(brantisol_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE testsupport ${T_LIBS})
  brantisol_test_code(${name})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    # A case is named by its name alone, never by its value: a value printed as its bytes
    # (pointers in it) would change the CTest name at every build.
    NO_PRETTY_VALUES
    # One variable only: a list here would be split into separate properties. The test
    # programs choose the offscreen platform themselves when none is set.
    PROPERTIES ENVIRONMENT "BRANTISOL_TEST_OUTPUT=${PROJECT_BINARY_DIR}/test-output")
endfunction()

# brantisol_zone_tests(<name> SOURCES ... [LIBS ...])
# A test program run once in each time zone whose clock change skips midnight (Santiago, Beirut,
# Havana), one CTest entry per zone named after its city: dates must hold on days without a
# midnight.
function(brantisol_zone_tests name)
  cmake_parse_arguments(Z "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${Z_SOURCES})
  target_link_libraries(${name} PRIVATE testsupport ${Z_LIBS})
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
# "scale150." and "scale200." before their own names.
function(brantisol_scaled_tests name)
  cmake_parse_arguments(S "" "FILTER" "" ${ARGN})
  set(filter)
  if(S_FILTER)
    set(filter TEST_FILTER "${S_FILTER}")
  endif()
  foreach(scale 150 200)
    set(screen "1366x768,1.5")
    if(scale EQUAL 200)
      set(screen "1920x1080,2")
    endif()
    gtest_discover_tests(${name}
      TEST_PREFIX "scale${scale}."
      ${filter}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      NO_PRETTY_VALUES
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
