# Read by cpack before it packs: each package's Depends, found by dpkg-shlibdeps on the built
# binaries that the package holds (listed by packaging/CMakeLists.txt in CPACK_TITRAVA_BINARIES).
include(${CPACK_TITRAVA_BINARIES})

function(titrava_shlibdeps component binaries)
  # dpkg-shlibdeps wants to run beside a debian/control; an empty one serves.
  set(work ${CPACK_TITRAVA_SHLIBDEPS_DIR})
  file(MAKE_DIRECTORY ${work}/debian)
  file(WRITE ${work}/debian/control "")
  execute_process(COMMAND dpkg-shlibdeps -O ${binaries}
    WORKING_DIRECTORY ${work}
    OUTPUT_VARIABLE found ERROR_VARIABLE errors RESULT_VARIABLE failed
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed OR NOT found MATCHES "^shlibs:Depends=(.+)$")
    message(FATAL_ERROR "dpkg-shlibdeps found no dependencies of ${binaries}: ${errors}")
  endif()
  string(TOUPPER ${component} name)
  set(depends ${ARGN} ${CMAKE_MATCH_1})
  list(JOIN depends ", " depends)
  set(CPACK_DEBIAN_${name}_PACKAGE_DEPENDS "${depends}" PARENT_SCOPE)
endfunction()

titrava_shlibdeps(titrava "${titrava_binaries}" ${CPACK_TITRAVA_PROGRAM_DEPENDS})
titrava_shlibdeps(dev "${dev_binaries}" ${CPACK_TITRAVA_DEV_DEPENDS})
