# Run as a CTest entry (ctest.EveryNameOnce): every entry CTest lists has a name of its own. A
# name two entries share stands for both, and choosing one by it (ctest -R) runs the other too.
#
# Inputs: CTEST (the ctest program), BUILD (the build folder).

execute_process(COMMAND "${CTEST}" -N
  WORKING_DIRECTORY "${BUILD}"
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest -N failed (${result}):\n${listing}${errors}")
endif()

string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(names)
foreach(line IN LISTS lines)
  if(line MATCHES "^ *Test +#[0-9]+: (.+)$")
    list(APPEND names "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(SORT names)
if(NOT names)
  message(FATAL_ERROR "ctest -N listed no entry:\n${listing}")
endif()
# Sorted, the entries of one name follow one another.
set(shared)
set(previous)
foreach(name IN LISTS names)
  if(name STREQUAL previous AND NOT name STREQUAL last_shared)
    list(APPEND shared "${name}")
    set(last_shared "${name}")
  endif()
  set(previous "${name}")
endforeach()
if(shared)
  list(JOIN shared "\n  " shared)
  message(FATAL_ERROR "More than one CTest entry has each of these names:\n  ${shared}")
endif()
list(LENGTH names count)
message(STATUS "Every one of the ${count} CTest entries has a name of its own")
