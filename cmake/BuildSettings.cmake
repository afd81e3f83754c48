# The build's settings, in one place: the version (project()), the product's hosts, whether the update
# check is built in, and the update keys. They reach the code through one configured header
# (src/settings/BuildSettings.h.in -> quellix_build_settings) and the Windows resources through the
# configured resource script and manifest; nothing else spells them.

# The product web site's host (empty: no site links, and no update check).
set(QUELLIX_SITE_HOST "quellix.example" CACHE STRING "Host of the product web site (empty: no site links)")
set(QUELLIX_PAYMENT_HOST "payments.example" CACHE STRING "Host of the donation page (empty: no donations)")
set(QUELLIX_DONATE_BUTTON "QUELLIX-DONATE" CACHE STRING "Identifier of the donation button")
# Off for a distribution's package: its package manager updates the program, which then never asks a site.
option(QUELLIX_UPDATE_CHECK "Check the product web site for a newer version" ON)
if(QUELLIX_UPDATE_CHECK AND QUELLIX_SITE_HOST STREQUAL "")
  message(FATAL_ERROR "The update check needs QUELLIX_SITE_HOST; set -DQUELLIX_UPDATE_CHECK=OFF without a site")
endif()

# The public halves of the offline keys that sign updates (quellix-sign-update public-key): the
# current one and the one that is to replace it. A build without a key never downloads an update.
# Test builds trust the tests' own pair (tests/support/update-keys), which a release must never carry.
set(QUELLIX_UPDATE_KEY "" CACHE STRING "Public key that signs updates (130 hexadecimal digits)")
set(QUELLIX_UPDATE_NEXT_KEY "" CACHE STRING "Public key that is to sign updates next")
set(update_key "${QUELLIX_UPDATE_KEY}")
set(update_next_key "${QUELLIX_UPDATE_NEXT_KEY}")
if(QUELLIX_TEST_HOOKS AND update_key STREQUAL "" AND update_next_key STREQUAL "")
  file(STRINGS ${PROJECT_SOURCE_DIR}/tests/support/update-keys/current.public update_key)
  file(STRINGS ${PROJECT_SOURCE_DIR}/tests/support/update-keys/next.public update_next_key)
endif()
foreach(key update_key update_next_key)
  if(NOT ${key} STREQUAL "" AND NOT ${key} MATCHES "^04[0-9a-fA-F]+$")
    message(FATAL_ERROR "An update key is an uncompressed P-256 point in hexadecimal: ${${key}}")
  endif()
endforeach()

if(QUELLIX_UPDATE_CHECK)
  set(update_check true)
else()
  set(update_check false)
endif()
set(generated ${PROJECT_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/src/settings/BuildSettings.h.in ${generated}/settings/BuildSettings.h @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/src/gui/Quellix.rc.in ${generated}/Quellix.rc @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/src/gui/Quellix.manifest.in ${generated}/Quellix.manifest @ONLY)
set(QUELLIX_RESOURCE_SCRIPT ${generated}/Quellix.rc)
add_library(quellix_build_settings INTERFACE)
target_include_directories(quellix_build_settings INTERFACE ${generated})
