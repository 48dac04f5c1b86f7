# Renders one scdoc source to a gzipped troff page, dated with the release rather than the
# day of the build so that the same sources give the same bytes.
#   cmake -DSCDOC=... -DGZIP=... -DSOURCE=x.1.scd -DPAGE=x.1.gz -DDATE=YYYY-MM-DD -P render.cmake
string(REGEX REPLACE "\\.gz$" "" troff ${PAGE})
execute_process(COMMAND ${SCDOC} INPUT_FILE ${SOURCE} OUTPUT_FILE ${troff}
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "scdoc failed on ${SOURCE}")
endif()
file(READ ${troff} text)
string(REGEX REPLACE "(\n\\.TH \"[^\"]*\" \"[^\"]*\" \")[0-9-]+\"" "\\1${DATE}\"" text "${text}")
file(WRITE ${troff} "${text}")
execute_process(COMMAND ${GZIP} -9 -n -f ${troff} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "gzip failed on ${troff}")
endif()
