# Signs a file in place with osslsigncode (Authenticode, SHA-256), as the build's signing
# settings say; does nothing where they name no certificate.
#   include()d: defines tolvane_sign(FILE DESCRIPTION) for the settings already read
#   cmake -DSETTINGS=signing-settings.cmake -DFILE=... [-DDESCRIPTION=...] -P sign.cmake

function(tolvane_sign file description)
  if(NOT TOLVANE_SIGN)
    return()
  endif()
  set(arguments sign -h sha256 -certs ${TOLVANE_SIGN_CERT} -key ${TOLVANE_SIGN_KEY}
                -n ${description})
  if(TOLVANE_SIGN_PASSWORD_FILE)
    list(APPEND arguments -readpass ${TOLVANE_SIGN_PASSWORD_FILE})
  endif()
  if(TOLVANE_SIGN_TIMESTAMP_URL)
    list(APPEND arguments -ts ${TOLVANE_SIGN_TIMESTAMP_URL})
  endif()
  # No input: a wrong password file must fail the build rather than wait at a prompt.
  if(CMAKE_HOST_WIN32)
    set(no_input NUL)
  else()
    set(no_input /dev/null)
  endif()
  execute_process(COMMAND ${TOLVANE_OSSLSIGNCODE} ${arguments} -in ${file} -out ${file}.signed
                  INPUT_FILE ${no_input} RESULT_VARIABLE failed OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(failed)
    # No unsigned file is left behind to pass for a signed one in the next build.
    file(REMOVE ${file} ${file}.signed)
    message(FATAL_ERROR "Signing ${file} failed:\n${output}")
  endif()
  file(RENAME ${file}.signed ${file})
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  include(${SETTINGS})
  if(NOT DEFINED DESCRIPTION)
    get_filename_component(DESCRIPTION ${FILE} NAME_WE)
  endif()
  tolvane_sign(${FILE} ${DESCRIPTION})
endif()
