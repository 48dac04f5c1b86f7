# Small helpers so that every test, benchmark and fuzz target is declared the same way.

# The warnings every target of ours is built with; third-party code is left alone.
add_library(titrava_warnings INTERFACE)
target_compile_options(titrava_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(TITRAVA_WERROR)
  target_compile_options(titrava_warnings INTERFACE -Werror)
endif()

# titrava_target_defaults(<target>...): what every target of the project shares.
function(titrava_target_defaults)
  foreach(target IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE titrava_warnings)
  endforeach()
endfunction()

# titrava_add_gtest(<name> SOURCES ... [LIBS ...] [QT] [LABELS ...])
# A GoogleTest program registered with CTest as one test per test case.
# QT: the test needs a QApplication; it gets the shared main of tests/support and runs on
# the offscreen platform with the tests' own fonts (TITRAVA_TEST_FONTS).
function(titrava_add_gtest name)
  cmake_parse_arguments(arg "QT" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  titrava_target_defaults(${name})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock ${arg_LIBS})
  if(arg_QT)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp)
    target_link_libraries(${name} PRIVATE Qt6::Widgets)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  include(GoogleTest)
  set(props "")
  if(arg_QT)
    list(APPEND props ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                      ENVIRONMENT_MODIFICATION "${TITRAVA_TEST_FONTS}")
  endif()
  if(arg_LABELS)
    list(APPEND props LABELS "${arg_LABELS}")
  endif()
  # Tests are listed when ctest runs, not at build time, so that listing a test program
  # that makes a QApplication never needs a display.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${props})
endfunction()

# titrava_add_gtest_scale2(<name> [SCREEN <json>] [LABEL <label>])
# The test cases of the QT test program <name> once more, named with the suffix .scale2, at Qt's
# scale factor 2 on the offscreen platform (SCREEN: its screen configuration) with the tests'
# fonts. gtest_discover_tests passes on only the first entry of a list-valued property, so each
# variable has a property of its own and the platform goes on the command line.
function(titrava_add_gtest_scale2 name)
  cmake_parse_arguments(arg "" "SCREEN;LABEL" "" ${ARGN})
  set(platform offscreen)
  if(arg_SCREEN)
    set(platform "offscreen:configfile=${arg_SCREEN}")
  endif()
  set(props ENVIRONMENT "QT_SCALE_FACTOR=2" ENVIRONMENT_MODIFICATION "${TITRAVA_TEST_FONTS}")
  if(arg_LABEL)
    list(APPEND props LABELS ${arg_LABEL})
  endif()
  gtest_discover_tests(${name}
    TEST_SUFFIX ".scale2"
    EXTRA_ARGS -platform ${platform}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${props})
endfunction()

# titrava_add_benchmark(<name> SOURCES ... [LIBS ...] [DISPLAY])
# A Google Benchmark program. Built with the test suite, it is also a CTest test (label bench)
# that runs each of its benchmarks once, for a moment: a benchmark that crashes or reports an
# error (SkipWithError) fails it; its timing never does. DISPLAY: it needs an X display, so the
# test runs it under xvfb-run.
function(titrava_add_benchmark name)
  cmake_parse_arguments(arg "DISPLAY" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  titrava_target_defaults(${name})
  target_link_libraries(${name} PRIVATE benchmark::benchmark benchmark::benchmark_main ${arg_LIBS})
  if(NOT TITRAVA_TESTS OR TITRAVA_FUZZ)
    return()
  endif()
  set(command $<TARGET_FILE:${name}> --benchmark_min_time=0.001)
  if(arg_DISPLAY)
    find_program(TITRAVA_XVFB_RUN xvfb-run REQUIRED)
    set(command ${TITRAVA_XVFB_RUN} -a -s "-screen 0 1280x1024x24" ${command})
  endif()
  add_test(NAME bench.${name} COMMAND ${command})
  # Google Benchmark exits with 0 after an error; its report says so.
  set_tests_properties(bench.${name} PROPERTIES LABELS bench
    FAIL_REGULAR_EXPRESSION "ERROR OCCURRED")
endfunction()

# titrava_add_fuzzer(<name> SOURCES ... [LIBS ...] CORPUS <folder>)
# Registers a CTest test that runs the target for TITRAVA_FUZZ_SECONDS over its committed
# seed corpus. New inputs go to a scratch folder, so the committed corpus never changes.
set(TITRAVA_FUZZ_SECONDS 10 CACHE STRING "Seconds each fuzz target runs under ctest")
function(titrava_add_fuzzer name)
  cmake_parse_arguments(arg "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  titrava_target_defaults(${name})
  target_link_libraries(${name} PRIVATE ${arg_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(scratch ${CMAKE_CURRENT_BINARY_DIR}/${name}-scratch)
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
            $<TARGET_FILE:${name}> -max_total_time=${TITRAVA_FUZZ_SECONDS} -timeout=10
            -rss_limit_mb=4096 ${scratch} ${arg_CORPUS})
  set_tests_properties(${name} PROPERTIES LABELS fuzz FIXTURES_REQUIRED ${name}-scratch)
  add_test(NAME ${name}-scratch COMMAND ${CMAKE_COMMAND} -E make_directory ${scratch})
  set_tests_properties(${name}-scratch PROPERTIES FIXTURES_SETUP ${name}-scratch)
endfunction()
