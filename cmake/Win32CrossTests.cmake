# Cross-compiles the GUI-free code with MinGW-w64 and runs its tests under wine64 in a fresh prefix.
include(ExternalProject)
find_program(MINGW_CXX x86_64-w64-mingw32-g++-posix)
find_program(WINE_PROGRAM wine)
if(NOT QUELLIX_WIN32_CROSS_TESTS)
  return()
endif()
if(NOT MINGW_CXX OR NOT WINE_PROGRAM)
  message(FATAL_ERROR "The Win32 tests need MinGW-w64 and wine: run scripts/setup, "
                      "or configure with -DQUELLIX_WIN32_CROSS_TESTS=OFF")
endif()

ExternalProject_Add(win32_cross
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/win32
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake
    -DCMAKE_BUILD_TYPE=Release
    -DQUELLIX_GUI_FREE_ONLY=ON
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  USES_TERMINAL_BUILD ON)

add_test(NAME win32_under_wine
  COMMAND ${PROJECT_SOURCE_DIR}/tests/support/run-under-wine ${CMAKE_BINARY_DIR}/win32/tests/quellix_win32_tests.exe)
set_tests_properties(win32_under_wine PROPERTIES TIMEOUT 600 LABELS wine)
