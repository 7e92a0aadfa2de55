# Cross-builds the Windows programs on Linux with MinGW-w64 (64-bit, POSIX thread model,
# so that std::thread and std::mutex exist for the tools and tests), linked
# statically so that each program runs as a single file needing only Windows' own DLLs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TOLVANE_MINGW_PREFIX x86_64-w64-mingw32)
find_program(CMAKE_CXX_COMPILER NAMES ${TOLVANE_MINGW_PREFIX}-g++-posix ${TOLVANE_MINGW_PREFIX}-g++
             REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${TOLVANE_MINGW_PREFIX}-gcc-posix ${TOLVANE_MINGW_PREFIX}-gcc
             REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${TOLVANE_MINGW_PREFIX}-windres REQUIRED)

# Headers and libraries come from the MinGW sysroot only, never from the Linux system.
set(CMAKE_FIND_ROOT_PATH /usr/${TOLVANE_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")


# Header-only libraries from Debian are the same for any target: expose exactly those to the
# cross build through a root of their own, never /usr/include as a whole.
set(TOLVANE_HEADER_ONLY_ROOT ${CMAKE_BINARY_DIR}/header-only-root)
if(EXISTS /usr/include/nlohmann AND NOT EXISTS ${TOLVANE_HEADER_ONLY_ROOT}/usr/include/nlohmann)
  file(MAKE_DIRECTORY ${TOLVANE_HEADER_ONLY_ROOT}/usr/include ${TOLVANE_HEADER_ONLY_ROOT}/usr/share/cmake)
  file(CREATE_LINK /usr/include/nlohmann ${TOLVANE_HEADER_ONLY_ROOT}/usr/include/nlohmann SYMBOLIC)
  file(CREATE_LINK /usr/share/cmake/nlohmann_json
       ${TOLVANE_HEADER_ONLY_ROOT}/usr/share/cmake/nlohmann_json SYMBOLIC)
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${TOLVANE_HEADER_ONLY_ROOT})
