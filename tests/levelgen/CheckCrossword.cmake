# levelgen --crossword as a person runs it: the same player gives the same bytes, the statistics collector is
# left out, --grid adds the letters in rows, and a calendar level and bad arguments are told apart. Run with
# -DPROGRAM=<levelgen> -DWORK_DIR=<dir>.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/user")

function(lay_out out)
  execute_process(COMMAND "${PROGRAM}" --crossword ${ARGN} --user-dir "${WORK_DIR}/user"
                  RESULT_VARIABLE status OUTPUT_VARIABLE level ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "levelgen --crossword ${ARGN} failed (${status}): ${errors}")
  endif()
  set(${out} "${level}" PARENT_SCOPE)
endfunction()

lay_out(first 12 --lang en)
lay_out(second 12 --lang en)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "two layouts differ:\n${first}\n${second}")
endif()
if(NOT first MATCHES "^\\{\"UsedWords\":\\[\\],\"LevelWords\":\\{\"[a-z]+\":\\[\\{\"letter\":")
  message(FATAL_ERROR "not a crossword record: ${first}")
endif()
if(first MATCHES "analytic|gameId")
  message(FATAL_ERROR "the statistics collector was printed: ${first}")
endif()

lay_out(grid 12 --lang en --grid)
string(FIND "${grid}" "${first}" at)
if(NOT at EQUAL 0 OR NOT grid MATCHES "\n[a-z.]+\n[a-z.]+\n")
  message(FATAL_ERROR "no grid after the record: ${grid}")
endif()

lay_out(calendar 12 --calendar --lang ru)
if(calendar STREQUAL first OR NOT calendar MATCHES "\"CircleLetters\":\"[^a-z\"]+\"")
  message(FATAL_ERROR "not the Russian calendar level: ${calendar}")
endif()

execute_process(COMMAND "${PROGRAM}" --crossword -1 RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "a negative level gave status ${status}, not 2")
endif()
