# Runs the family check on the fixture tree and wants exactly its four faults.
execute_process(COMMAND ${PYTHON} ${CHECK} ${FIXTURE} RESULT_VARIABLE status OUTPUT_VARIABLE out)
message("${out}")
if(status EQUAL 0)
  message(FATAL_ERROR "the check passed a tree that breaks the rule")
endif()
foreach(expected
    "app/logic/low/low.h: logic/low may not include <logic/high/high.h>"
    "app/logic/low/low.h: the logic includes no Qt, but this includes <QString>"
    "app/windows/shown/shown.cpp: \"low.h\" in quotes is no file of its own folder"
    "app/windows/shown/shown.cpp: windows/shown may not include <logic/low/low.h>"
    "4 problems")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not say: ${expected}")
  endif()
endforeach()
