# The fonts the tests see: fonts.conf.in, filled in for this machine and build. Sets
# TITRAVA_TEST_FONTS, the ENVIRONMENT_MODIFICATION entry of every test that measures or draws
# text. Text measured with whatever fonts a machine has would move captions, scroll bars and
# zoomed sizes with every font package installed. (An ENVIRONMENT_MODIFICATION of its own,
# since gtest_discover_tests passes on only the first entry of an ENVIRONMENT list.)
set(dejavu_faces DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSerif.ttf DejaVuSerif-Bold.ttf
                 DejaVuSansMono.ttf DejaVuSansMono-Bold.ttf)
find_path(TITRAVA_DEJAVU_DIR DejaVuSans.ttf
  PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/dejavu /usr/share/fonts/TTF
  NO_DEFAULT_PATH
  DOC "Folder of the DejaVu fonts the tests measure text with")
set(missing "")
foreach(face IN LISTS dejavu_faces)
  if(NOT EXISTS "${TITRAVA_DEJAVU_DIR}/${face}")
    list(APPEND missing ${face})
  endif()
endforeach()
if(missing)
  list(JOIN missing ", " missing)
  message(FATAL_ERROR "The tests measure text with the DejaVu fonts, and ${missing} cannot be "
          "found (TITRAVA_DEJAVU_DIR=${TITRAVA_DEJAVU_DIR}): install fonts-dejavu-core "
          "(scripts/install-deps.sh build) or set TITRAVA_DEJAVU_DIR.")
endif()

list(TRANSFORM dejavu_faces PREPEND "      <glob>${TITRAVA_DEJAVU_DIR}/" OUTPUT_VARIABLE globs)
list(TRANSFORM globs APPEND "</glob>")
string(JOIN "\n" TITRAVA_DEJAVU_GLOBS ${globs})
# fontconfig writes its cache of the folder here once; every test process reads it.
set(TITRAVA_FONT_CACHE ${CMAKE_BINARY_DIR}/tests/fonts/cache)
configure_file(${CMAKE_CURRENT_LIST_DIR}/fonts.conf.in ${CMAKE_BINARY_DIR}/tests/fonts/fonts.conf
               @ONLY)
set(TITRAVA_TEST_FONTS "FONTCONFIG_FILE=set:${CMAKE_BINARY_DIR}/tests/fonts/fonts.conf")
