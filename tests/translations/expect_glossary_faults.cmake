# Runs the glossary check on fixtures that break it, and wants each fault named: a rejected
# term as written, behind a capital, an access key or a line break and in a plural form; a
# chosen term used nowhere; a file without its glossary, and a glossary without its table.
#   cmake -DPYTHON=... -DCHECK=check_glossary.py -DFIXTURES=folder -P expect_glossary_faults.cmake
function(expect_faults ts)
  execute_process(COMMAND ${PYTHON} ${CHECK} ${FIXTURES}/${ts}
    RESULT_VARIABLE status OUTPUT_VARIABLE out)
  message("${out}")
  if(status EQUAL 0)
    message(FATAL_ERROR "the check passed ${ts}, which breaks its glossary")
  endif()
  foreach(expected IN LISTS ARGN)
    string(FIND "${out}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the check did not say: ${expected}")
    endif()
  endforeach()
endfunction()

expect_faults(faulty.ts
  "give each its own file': rejected 'Sie' (form of address: write 'du')"
  "'Of your files': rejected 'Ihren' (form of address"
  "'Species %1': rejected 'Teilchen' (species: write 'Stoff')"
  "'%n species': rejected 'Teilchen'"
  "'State symbol:': rejected 'Zustandssymbol'"
  "'Significant figures: %1': rejected 'Geltende Ziffern'"
  "'Rounded to significant figures': rejected 'geltende Ziffern'"
  "'Angabe des Aggregatzustands' (state symbol) is used nowhere"
  "4 glossary terms, 8 faults (xx)")
expect_faults(no_glossary.ts "no glossary: glossary_zz.md beside it")
expect_faults(garbled_glossary.ts
  "glossary_yy.md has no table with the columns concept, term, rejected")
