# Installs the build into a scratch prefix and runs the program through bin/titrava.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()
if(NOT IS_SYMLINK ${PREFIX}/bin/titrava)
  message(FATAL_ERROR "bin/titrava is not a link")
endif()
execute_process(COMMAND ${PREFIX}/bin/titrava --version
                OUTPUT_VARIABLE printed RESULT_VARIABLE ran)
if(NOT ran EQUAL 0 OR NOT printed STREQUAL "titrava ${VERSION}\n")
  message(FATAL_ERROR "bin/titrava --version printed '${printed}' (${ran})")
endif()
file(REMOVE_RECURSE ${PREFIX})
