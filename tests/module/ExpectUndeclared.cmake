# Runs the import check on fixture symbol lists and passes only when the check fails as it
# should: exit code 1, naming exactly the expected undeclared imports.
#   cmake -DPYTHON=... -DSCRIPT=... -DDECLARED=... -DIMPORTS=... -DPROVIDED=... -DEXPECTED=... -P ExpectUndeclared.cmake
execute_process(
    COMMAND ${PYTHON} ${SCRIPT} --declared ${DECLARED} --imports ${IMPORTS} --provided ${PROVIDED}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
file(READ ${EXPECTED} expected)
if(NOT result EQUAL 1)
    message(FATAL_ERROR "the check gave ${result}, not 1 for undeclared imports:\n${output}${errors}")
endif()
if(NOT output STREQUAL expected)
    message(FATAL_ERROR "the check named\n${output}instead of\n${expected}")
endif()
