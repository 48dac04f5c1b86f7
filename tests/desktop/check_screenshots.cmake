# Each <image> of the metainfo names a file of docs/screenshots, and there are three:
# the main window, the periodic table and the data table after Plot!.
file(READ ${METAINFO} text)
string(REGEX MATCHALL "<image[^>]*>[^<]*/([^/<]+)</image>" images "${text}")
list(LENGTH images count)
if(NOT count EQUAL 3)
  message(FATAL_ERROR "the metainfo names ${count} screenshots, not 3")
endif()
foreach(image IN LISTS images)
  string(REGEX REPLACE ".*/([^/<]+)</image>" "\\1" name "${image}")
  if(NOT EXISTS ${FOLDER}/${name})
    message(FATAL_ERROR "the metainfo names ${name}, which is not in ${FOLDER}")
  endif()
endforeach()
