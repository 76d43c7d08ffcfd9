# Runs PROGRAM with ARGS (separated by "|"; EMPTY_LAST adds one empty argument after them) and checks that it
# exits with an error whose output matches EXPECT.
string(REPLACE "|" ";" ARGS "${ARGS}")
if(EMPTY_LAST)
  execute_process(COMMAND "${PROGRAM}" ${ARGS} "" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
else()
  execute_process(COMMAND "${PROGRAM}" ${ARGS} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
if(result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} accepted the arguments and printed: ${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT}")
  message(FATAL_ERROR "${PROGRAM} exited with ${result} but printed: ${out}${err}")
endif()
