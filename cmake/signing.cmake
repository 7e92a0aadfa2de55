# Code signing of the Windows programs and the MSI with osslsigncode, when a certificate and
# its key are given, as cache variables or in the environment of a configure:
#   TOLVANE_SIGN_CERT            the certificate (chain), PEM or DER
#   TOLVANE_SIGN_KEY             its private key, PEM or DER
#   TOLVANE_SIGN_PASSWORD_FILE   a file holding the key's password, for a key kept encrypted
#   TOLVANE_SIGN_TIMESTAMP_URL   an RFC 3161 time-stamp server; without one, no time stamp
# Only paths are kept, in the cache and in the settings file that the build's signing step
# reads; osslsigncode reads the key and its password itself, so that neither appears on a
# command line or in the build's output.
set(TOLVANE_SIGN_CERT "" CACHE FILEPATH
    "Code-signing certificate; with TOLVANE_SIGN_KEY the programs and the MSI are signed")
set(TOLVANE_SIGN_KEY "" CACHE FILEPATH "Private key of TOLVANE_SIGN_CERT")
set(TOLVANE_SIGN_PASSWORD_FILE "" CACHE FILEPATH
    "File holding the password of TOLVANE_SIGN_KEY, when the key is encrypted")
set(TOLVANE_SIGN_TIMESTAMP_URL "" CACHE STRING
    "RFC 3161 time-stamp server for the signatures (none: no time stamp)")
# What the environment of a configure names replaces what the cache holds.
foreach(setting TOLVANE_SIGN_CERT TOLVANE_SIGN_KEY TOLVANE_SIGN_PASSWORD_FILE
        TOLVANE_SIGN_TIMESTAMP_URL)
  if(DEFINED ENV{${setting}})
    set_property(CACHE ${setting} PROPERTY VALUE "$ENV{${setting}}")
  endif()
endforeach()

set(TOLVANE_SIGN OFF)
if(TOLVANE_SIGN_CERT OR TOLVANE_SIGN_KEY)
  foreach(file TOLVANE_SIGN_CERT TOLVANE_SIGN_KEY)
    if(NOT EXISTS "${${file}}")
      message(FATAL_ERROR "Signing needs both TOLVANE_SIGN_CERT and TOLVANE_SIGN_KEY; "
                          "${file} names no file")
    endif()
  endforeach()
  find_program(TOLVANE_OSSLSIGNCODE osslsigncode REQUIRED)
  set(TOLVANE_SIGN ON)
endif()

set(TOLVANE_SIGNING_SETTINGS ${CMAKE_BINARY_DIR}/signing-settings.cmake)
file(CONFIGURE OUTPUT ${TOLVANE_SIGNING_SETTINGS} @ONLY CONTENT [[
set(TOLVANE_SIGN @TOLVANE_SIGN@)
set(TOLVANE_OSSLSIGNCODE [==[@TOLVANE_OSSLSIGNCODE@]==])
set(TOLVANE_SIGN_CERT [==[@TOLVANE_SIGN_CERT@]==])
set(TOLVANE_SIGN_KEY [==[@TOLVANE_SIGN_KEY@]==])
set(TOLVANE_SIGN_PASSWORD_FILE [==[@TOLVANE_SIGN_PASSWORD_FILE@]==])
set(TOLVANE_SIGN_TIMESTAMP_URL [==[@TOLVANE_SIGN_TIMESTAMP_URL@]==])
]])

# Signs the target's file in place each time it is linked; a change of the signing settings
# links it anew, so that it is signed, or not, as they say.
function(tolvane_sign_after_build target)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${TOLVANE_SIGNING_SETTINGS})
  if(TOLVANE_SIGN)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -DSETTINGS=${TOLVANE_SIGNING_SETTINGS}
              -DFILE=$<TARGET_FILE:${target}> -P ${PROJECT_SOURCE_DIR}/packaging/sign.cmake
      VERBATIM)
  endif()
endfunction()
