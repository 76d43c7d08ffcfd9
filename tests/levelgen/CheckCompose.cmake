# levelgen --compose as a person runs it: the same player gives the same bytes, the statistics collector is
# left out, and the user folder's remote_config.json is read. Run with -DPROGRAM=<levelgen> -DWORK_DIR=<dir>.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/user")

function(compose out)
  execute_process(COMMAND "${PROGRAM}" --compose ru_000001 --user-dir "${WORK_DIR}/user" --lang ru
                  RESULT_VARIABLE status OUTPUT_VARIABLE level ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "levelgen --compose failed (${status}): ${errors}")
  endif()
  set(${out} "${level}" PARENT_SCOPE)
endfunction()

compose(first)
compose(second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "two compositions differ:\n${first}\n${second}")
endif()
if(NOT first MATCHES "^\\{\"gridDimen\":[0-9]+,\"words\":\\[")
  message(FATAL_ERROR "not a level record: ${first}")
endif()
if(first MATCHES "analytic|gameId")
  message(FATAL_ERROR "the statistics collector was printed: ${first}")
endif()

file(WRITE "${WORK_DIR}/user/remote_config.json" "${REMOTE_VALUES}")
compose(remote)
if(remote STREQUAL first)
  message(FATAL_ERROR "remote_config.json made no difference: ${remote}")
endif()
if(NOT remote MATCHES "${REMOTE_EXPECT}")
  message(FATAL_ERROR "the remote values were not applied (expected ${REMOTE_EXPECT}): ${remote}")
endif()
