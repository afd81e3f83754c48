# The hardening expected of a program that runs elevated: a stack protector, fortified string and
# memory functions, and on Linux stack-clash and control-flow protection, a position-independent
# program and read-only relocations bound at start; on Windows ASLR with high entropy and DEP.
# tests/support/check-*-hardening read them back from the built programs.
if(QUELLIX_SANITIZE)
  return() # the sanitizers check memory themselves, and fortified functions would hide their reports
endif()
add_compile_options(-fstack-protector-strong)
if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug") # fortification needs the optimiser
  add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
endif()
if(WIN32)
  # MinGW's stack protector and fortified functions come from libssp, linked in with -static.
  add_link_options(-fstack-protector-strong -Wl,--dynamicbase -Wl,--high-entropy-va -Wl,--nxcompat)
else()
  add_compile_options(-fstack-clash-protection -fcf-protection)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
  add_link_options(-Wl,-z,relro,-z,now)
endif()
