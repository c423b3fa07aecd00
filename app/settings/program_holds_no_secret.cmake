# Fails when the program file holds the gateway password of the shipped settings, as text or as
# UTF-16 (the form of a string literal in Qt): the password belongs in the settings only.
#   cmake -DPROGRAM=<program file> -DSETTINGS=<shipped settings file> -P program_holds_no_secret.cmake
file(STRINGS ${SETTINGS} line REGEX "^GatewayPassword=")
string(REGEX REPLACE "^GatewayPassword=" "" password "${line}")
if(password STREQUAL "")
  message(FATAL_ERROR "${SETTINGS} sets no GatewayPassword")
endif()
foreach(encoding UTF-8 UTF-16LE)
  file(STRINGS ${PROGRAM} found ENCODING ${encoding} REGEX "${password}")
  if(found)
    message(FATAL_ERROR "${PROGRAM} holds the gateway password (${encoding})")
  endif()
endforeach()
