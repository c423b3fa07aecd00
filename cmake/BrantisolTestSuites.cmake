# Run by CTest as it starts (see brantisol_suite_tests): lists the cases of a GoogleTest program
# and writes one CTest entry per test suite into SUITES_FILE. A suite's cases run in one process,
# which starts the headless application once for all of them; a failing case is named in the
# entry's output ("[  FAILED  ] Suite.Case").
#
# Inputs: EXECUTABLE, FILTER (a --gtest_filter pattern, or empty), PREFIX (before each suite's
# name in its entry's), PROPERTIES (a list of property/value pairs for set_tests_properties),
# SUITES_FILE.

function(brantisol_write_suite_tests)
  set(list_args --gtest_list_tests)
  if(FILTER)
    list(APPEND list_args "--gtest_filter=${FILTER}")
  endif()
  execute_process(COMMAND "${EXECUTABLE}" ${list_args}
    TIMEOUT 60
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    # No list is written, so the next run lists again; the entry that stands in for the
    # program's suites fails (see brantisol_suite_tests).
    message(WARNING "Listing the cases of ${EXECUTABLE} failed (${result}):\n${listing}${errors}")
    file(REMOVE "${SUITES_FILE}")
    return()
  endif()

  # "Suite.  # TypeParam = ..." opens a suite; "  Case  # GetParam() = ..." is one of its cases.
  set(suites)
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE " *#.*$" "" line "${line}")
    if(line MATCHES "^([^ ]+)\\.$")
      set(suite "${CMAKE_MATCH_1}")
      list(APPEND suites "${suite}")
      set(cases_${suite})
    elseif(line MATCHES "^  +([^ ]+)$")
      list(APPEND cases_${suite} "${suite}.${CMAKE_MATCH_1}")
    endif()
  endforeach()

  set(content "")
  foreach(suite IN LISTS suites)
    # Unfiltered, the whole suite; filtered, exactly the cases the filter chose in it.
    if(FILTER)
      list(JOIN cases_${suite} ":" suite_filter)
    else()
      set(suite_filter "${suite}.*")
    endif()
    set(name "${PREFIX}${suite}")
    string(APPEND content
      "add_test([==[${name}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${suite_filter}]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES")
    foreach(item IN LISTS PROPERTIES)
      string(APPEND content " [==[${item}]==]")
    endforeach()
    string(APPEND content ")\n")
  endforeach()
  # Written whole under another name first: a CTest started meanwhile reads the old list or the
  # new one, never half of one.
  string(RANDOM LENGTH 12 draft)
  file(WRITE "${SUITES_FILE}.${draft}" "${content}")
  file(RENAME "${SUITES_FILE}.${draft}" "${SUITES_FILE}")
endfunction()

brantisol_write_suite_tests()
