# Cross-compiles for Windows with MinGW-w64 and runs the results under wine64, each in a fresh prefix:
# always the GUI-free code and its tests; with QUELLIX_WINDOWS_DEPS (scripts/windows-deps) also
# Quellix.exe and the portable window test suites, against the static Qt built there.
include(ExternalProject)
include(${PROJECT_SOURCE_DIR}/tests/gui/Suites.cmake)
find_program(MINGW_CXX x86_64-w64-mingw32-g++-posix)
find_program(WINE_PROGRAM wine)
if(NOT QUELLIX_WIN32_CROSS_TESTS)
  return()
endif()
if(NOT MINGW_CXX OR NOT WINE_PROGRAM)
  message(FATAL_ERROR "The Win32 tests need MinGW-w64 and wine: run scripts/setup, "
                      "or configure with -DQUELLIX_WIN32_CROSS_TESTS=OFF")
endif()

set(under_wine ${PROJECT_SOURCE_DIR}/tests/support/run-under-wine)
if(QUELLIX_WINDOWS_DEPS)
  set(cross_directory ${CMAKE_BINARY_DIR}/win64)
  set(cross_arguments -DCMAKE_TOOLCHAIN_FILE=${QUELLIX_WINDOWS_DEPS}/lib/cmake/Qt6/qt.toolchain.cmake
      -DQUELLIX_PACKER=$<TARGET_FILE:quellix-packer> -DQUELLIX_GUI_FREE_ONLY=OFF -DQUELLIX_TEST_HOOKS=ON)
  set(cross_dependencies quellix-packer)
else()
  message(STATUS "QUELLIX_WINDOWS_DEPS is not set: only the GUI-free code is cross-built for Windows; "
                 "scripts/test sets it")
  set(cross_directory ${CMAKE_BINARY_DIR}/win32)
  set(cross_arguments -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake
      -DQUELLIX_GUI_FREE_ONLY=ON)
  set(cross_dependencies)
endif()

ExternalProject_Add(win32_cross
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${cross_directory}
  CMAKE_ARGS ${cross_arguments} -DCMAKE_BUILD_TYPE=Release
  DEPENDS ${cross_dependencies}
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  USES_TERMINAL_BUILD ON)

add_test(NAME win32_under_wine COMMAND ${under_wine} ${cross_directory}/tests/quellix_win32_tests.exe)
set_tests_properties(win32_under_wine PROPERTIES TIMEOUT 600 LABELS wine)
add_test(NAME windows_link_race
  COMMAND ${PROJECT_SOURCE_DIR}/tests/support/link-race-under-wine ${cross_directory}/tests/quellix_win32_tests.exe)
set_tests_properties(windows_link_race PROPERTIES TIMEOUT 600 LABELS wine)
if(NOT QUELLIX_WINDOWS_DEPS)
  return()
endif()

# The window suites' elevated step (the update's installer) is the program's own.
string(REPLACE "/" "\\" step_program "Z:${cross_directory}/src/gui/Quellix.exe")
foreach(name ${QUELLIX_PORTABLE_GUI_SUITES})
  set(dpi)
  if(name STREQUAL HighDpiTest)
    set(dpi --dpi 144)
  endif()
  add_test(NAME windows_${name} COMMAND ${under_wine} ${dpi} --qt-test ${cross_directory}/tests/${name}.exe)
  set_tests_properties(windows_${name} PROPERTIES TIMEOUT 600 LABELS "wine;gui"
    ENVIRONMENT "QUELLIX_ELEVATED_STEP_PROGRAM=${step_program}")
endforeach()
# The picture of the main window at 150 % for the read-me, as Windows draws it.
set_property(TEST windows_HighDpiTest APPEND PROPERTY ENVIRONMENT "QUELLIX_PICTURE_FOLDER=Z:${CMAKE_BINARY_DIR}")
# The ends of the range laptops run at: 125 % (120 DPI) and 200 % (192 DPI).
foreach(percent 125 200)
  math(EXPR dpi "96 * ${percent} / 100")
  add_test(NAME windows_HighDpiTest_${percent}
    COMMAND ${under_wine} --dpi ${dpi} --qt-test ${cross_directory}/tests/HighDpiTest.exe)
  set_tests_properties(windows_HighDpiTest_${percent} PROPERTIES TIMEOUT 600 LABELS "wine;gui"
    ENVIRONMENT "QUELLIX_TEST_SCALE_PERCENT=${percent}")
endforeach()
add_test(NAME windows_program_under_wine
  COMMAND ${PROJECT_SOURCE_DIR}/tests/support/start-under-wine ${cross_directory}/src/gui/Quellix.exe
          $<TARGET_FILE:quellix-standin> ${CMAKE_BINARY_DIR}/main-window-windows.png)
set_tests_properties(windows_program_under_wine PROPERTIES TIMEOUT 600 LABELS "wine;gui")
add_test(NAME windows_cli_tests COMMAND ${under_wine} ${cross_directory}/tests/cli_tests.exe)
set_tests_properties(windows_cli_tests PROPERTIES TIMEOUT 600 LABELS wine)
add_test(NAME windows_killed_runs COMMAND ${under_wine} ${cross_directory}/tests/killed_run_tests_win32.exe)
set_tests_properties(windows_killed_runs PROPERTIES TIMEOUT 600 LABELS wine)
add_test(NAME windows_full_disk
  COMMAND ${PROJECT_SOURCE_DIR}/tests/support/full-disk-under-wine ${cross_directory}/tests/killed_run_tests_win32.exe)
set_tests_properties(windows_full_disk PROPERTIES TIMEOUT 600 LABELS wine)
add_test(NAME windows_console_under_wine
  COMMAND ${PROJECT_SOURCE_DIR}/tests/support/console-under-wine ${cross_directory}/src/gui/Quellix.com
          $<TARGET_FILE:quellix-standin>)
set_tests_properties(windows_console_under_wine PROPERTIES TIMEOUT 600 LABELS wine)
add_test(NAME windows_update_signature COMMAND ${under_wine} ${cross_directory}/tests/update_signature_tests.exe)
set_tests_properties(windows_update_signature PROPERTIES TIMEOUT 600 LABELS wine)
add_test(NAME windows_signed_step
  COMMAND ${PROJECT_SOURCE_DIR}/tests/support/signed-step-under-wine ${cross_directory}/src/gui/Quellix.exe
          ${cross_directory}/src/gui/Quellix.com $<TARGET_FILE:quellix-standin> ${cross_directory}/tests/trust-root.exe)
set_tests_properties(windows_signed_step PROPERTIES TIMEOUT 600 LABELS wine)
add_test(NAME windows_https_schannel
  COMMAND ${PROJECT_SOURCE_DIR}/tests/support/https-under-wine $<TARGET_FILE:tls-serve>
          ${cross_directory}/tests/trust-root.exe ${cross_directory}/tests/https_schannel_tests.exe)
set_tests_properties(windows_https_schannel PROPERTIES TIMEOUT 600 LABELS wine)
add_test(NAME windows_program_hardening
  COMMAND sh -c "$0 $1 && $0 $2" ${PROJECT_SOURCE_DIR}/tests/support/check-windows-hardening
          ${cross_directory}/src/gui/Quellix.exe ${cross_directory}/src/gui/Quellix.com)
add_test(NAME windows_hardening_check_refuses_unhardened
  COMMAND ${PROJECT_SOURCE_DIR}/tests/support/check-windows-hardening ${cross_directory}/tests/unhardened_probe.exe)
set_tests_properties(windows_hardening_check_refuses_unhardened PROPERTIES WILL_FAIL TRUE)
add_test(NAME windows_program_imports
  COMMAND sh -c "$0 $1 && $0 $2" ${PROJECT_SOURCE_DIR}/tests/support/check-windows-imports
          ${cross_directory}/src/gui/Quellix.exe ${cross_directory}/src/gui/Quellix.com)
