# The tests of the Windows build, run on Linux (under Wine, or on the packages): registered in
# every Linux build, and skipped, with the file they lack, when the Windows build is not there.
include_guard(GLOBAL)

set(TOLVANE_WINDOWS_BUILD_DIR ${PROJECT_SOURCE_DIR}/build-windows
    CACHE PATH "The MinGW-w64 build holding hostsim.exe, the programs, their tests and packages")
if(NOT EXISTS ${TOLVANE_WINDOWS_BUILD_DIR}/hostsim.exe)
  message(STATUS "No Windows build in ${TOLVANE_WINDOWS_BUILD_DIR}: its tests skip until "
                 "scripts/build-windows makes one")
endif()

# tolvane_add_windows_build_test(NAME NEEDS FILE... COMMAND COMMAND... [WINE]
#                                [ENVIRONMENT VARIABLE=VALUE...])
# The files are those of the Windows build that the test needs. WINE: the test runs in the
# shared Wine prefix, which takes one test at a time.
function(tolvane_add_windows_build_test name)
  cmake_parse_arguments(PARSE_ARGV 1 test "WINE" "" "NEEDS;COMMAND;ENVIRONMENT")
  add_test(NAME ${name}
           COMMAND ${PROJECT_SOURCE_DIR}/tests/support/skip-unless-built
                   ${TOLVANE_WINDOWS_BUILD_DIR} ${test_NEEDS} -- ${test_COMMAND})
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
  if(test_WINE)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK wine)
  endif()
  if(test_ENVIRONMENT)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${test_ENVIRONMENT}")
  endif()
endfunction()
