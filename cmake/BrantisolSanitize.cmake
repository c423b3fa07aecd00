# BRANTISOL_SANITIZE: the sanitizers every target is built with, as a list such as
# "address;undefined" or "leak" (empty: none). `make sanitize-test` builds with
# "address;undefined" in its own folder and runs every test under it.
set(BRANTISOL_SANITIZE "" CACHE STRING "Sanitizers to build with (address, undefined, leak)")

if(BRANTISOL_SANITIZE)
  foreach(sanitizer IN LISTS BRANTISOL_SANITIZE)
    if(NOT sanitizer MATCHES "^(address|undefined|leak)$")
      message(FATAL_ERROR "BRANTISOL_SANITIZE: unknown sanitizer \"${sanitizer}\"")
    endif()
  endforeach()
  list(JOIN BRANTISOL_SANITIZE "," sanitizers)
  # Every report stops the program, so a test with a report fails rather than passing
  # with a message in its log.
  add_compile_options(-fsanitize=${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # GCC compares the branches of every null check the undefined-behaviour sanitizer puts
  # around `this` for -Wduplicated-branches, and in a long chain of calls on one object (a
  # control's property table) those checks nest: the comparison doubles with each call, and
  # one source took over half an hour. The plain build still gives that warning.
  if("undefined" IN_LIST BRANTISOL_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-duplicated-branches)
  endif()
  add_link_options(-fsanitize=${sanitizers})
endif()
