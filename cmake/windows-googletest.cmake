# GoogleTest for the tests of the Windows parts: the installed package where one exists (e.g.
# with MSVC), else built from the sources Debian ships, as the cross build does.
include_guard(GLOBAL)

set(TOLVANE_GOOGLETEST_SOURCE /usr/src/googletest
    CACHE PATH "GoogleTest sources, built for the Windows tests when no package is found")
if(NOT CMAKE_CROSSCOMPILING)
  find_package(GTest QUIET)
endif()
if(NOT TARGET GTest::gtest_main AND EXISTS ${TOLVANE_GOOGLETEST_SOURCE}/CMakeLists.txt)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # The C++ runtime linked in statically, as in the programs whose parts the tests link.
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  add_subdirectory(${TOLVANE_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
if(NOT TARGET GTest::gtest_main)
  message(STATUS "GoogleTest not found: the Windows tests are not built")
endif()

# A test program of the Windows parts, next to the programs, run under Wine on Linux.
function(tolvane_add_windows_test name)
  if(NOT TARGET GTest::gtest_main)
    return()
  endif()
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()
