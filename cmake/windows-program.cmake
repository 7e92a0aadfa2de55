# A Windows program of this project: its entry point is wmain or wWinMain, so that it gets its
# command line as UTF-16, and it is placed next to the others in the build folder.
# Usage: tolvane_add_windows_program(name [WIN32] source...)
include_guard(GLOBAL)

function(tolvane_add_windows_program name)
  add_executable(${name} ${ARGN})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  if(MINGW)
    target_link_options(${name} PRIVATE -municode)
  endif()
endfunction()
