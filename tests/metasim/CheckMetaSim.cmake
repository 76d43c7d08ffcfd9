# metasim as a person runs it: on a user folder whose remote_config.json opens the events from level 1, a
# race, a tournament and a spring of battle passes are played through; the same inputs give the same bytes, and the stored player is
# left as found. Run with -DPROGRAM=<metasim> -DWORK_DIR=<dir>.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/user")
file(WRITE "${WORK_DIR}/user/remote_config.json"
     "{\"bee_race_start_level\": 1, \"trnm_start_level\": 1, \"trnm_week_days\": \"wen\", "
     "\"battle_pass_condition_level\": 1}")

function(simulate out)
  execute_process(COMMAND "${PROGRAM}" --user-dir "${WORK_DIR}/user" --seed 3 --now 2026-03-04T10:00:00 ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE lines ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "metasim ${ARGN} failed (${status}): ${errors}")
  endif()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

set(race_steps race start solve 2 state advance 0.01 state advance 14 state)
simulate(race ${race_steps})
simulate(again ${race_steps})
if(NOT race STREQUAL again)
  message(FATAL_ERROR "two race runs differ:\n${race}\n${again}")
endif()
# The lines are read by pattern: JSON brackets do not split as CMake lists.
string(REGEX MATCHALL "\n" ends "${race}")
list(LENGTH ends count)
if(NOT count EQUAL 3)
  message(FATAL_ERROR "three race states expected: ${race}")
endif()
string(REGEX MATCH "^[^\n]*" first "${race}")
if(NOT first MATCHES "\"started\":true,\"possible\":true,\"finished\":false" OR
   NOT first MATCHES "\"isPlayer\":true,\"levels\":2")
  message(FATAL_ERROR "the player's two levels do not count in the started race: ${first}")
endif()
string(REGEX MATCH "[^\n]*\n$" last "${race}")
if(NOT last MATCHES "\"finished\":true" OR NOT last MATCHES "\"timer\":0\\.0")
  message(FATAL_ERROR "the race is not decided after its 14 hours: ${last}")
endif()

simulate(tournament tournament start solve 3 advance 1 state advance 48 state)
string(REGEX MATCH "^[^\n]*" running "${tournament}")
if(NOT running MATCHES "\"joined\":true,\"prepared\":true" OR NOT running MATCHES "\"isPlayer\":true,\"stars\":7")
  message(FATAL_ERROR "the joined player's banked stars (1 joining word and 3 levels of 2) are missing: ${running}")
endif()
string(REGEX MATCH "[^\n]*\n$" ended "${tournament}")
if(NOT ended MATCHES "\"joined\":false,\"prepared\":false" OR NOT ended MATCHES "\"results\":\\[\\{\"day\":63,")
  message(FATAL_ERROR "the tournament did not end with its result: ${ended}")
endif()

# Spring runs from 1 March: the pass is created at the start, and levels 2 and 3 earn a badge and a level-up
# each. Past 1 June it still has rewards to claim, so the next start keeps it listed and adds the summer pass.
set(pass_steps battlepass start solve 3 state advance 2200 start state)
simulate(passes ${pass_steps})
simulate(again ${pass_steps})
if(NOT passes STREQUAL again)
  message(FATAL_ERROR "two battle-pass runs differ:\n${passes}\n${again}")
endif()
string(REGEX MATCH "^[^\n]*" spring "${passes}")
if(NOT spring MATCHES "\"level\":3,\"badges\":2,\"loaded\":true,\"passes\":\\[\\{\"id\":\"bp_spring\",\"active\":true,\"listed\":true"
   OR NOT spring MATCHES "\"level\":2,\"levelMax\":14,")
  message(FATAL_ERROR "the spring pass did not level up once per solved level past level 1: ${spring}")
endif()
string(REGEX MATCH "[^\n]*\n$" summer "${passes}")
if(NOT summer MATCHES "\"id\":\"bp_spring\",\"active\":false,\"listed\":true,[^}]*\"level\":2,"
   OR NOT summer MATCHES "\"id\":\"bp_summer\",\"active\":true,\"listed\":true,[^}]*\"level\":0,")
  message(FATAL_ERROR "after spring the next start should keep its claimable pass and add summer's: ${summer}")
endif()

# A new player's plants: the default plant owned, the tutorial bag on sale; its draw is known before it is
# bought, and the 100 oxygen a player starts with do not pay its 150.
set(plant_steps plants state predict advance 90 predict)
simulate(plants ${plant_steps})
simulate(again ${plant_steps})
if(NOT plants STREQUAL again)
  message(FATAL_ERROR "two plant runs differ:\n${plants}\n${again}")
endif()
string(REGEX MATCH "^[^\n]*" first "${plants}")
if(NOT first MATCHES "\"oxygen\":100,[^\n]*\"selected\":\"plant_7\"[^\n]*\"bag\":\"tutorial_bag\""
   OR NOT first MATCHES "\"id\":\"plant_7\",\"unlocked\":true,\"level\":1")
  message(FATAL_ERROR "a new player's plant state is not the first run's: ${first}")
endif()
string(REGEX MATCHALL "\\{\"bag\":\"tutorial_bag\",\"plant\":\"[a-z_0-9]+\"\\}" predictions "${plants}")
list(LENGTH predictions count)
list(REMOVE_DUPLICATES predictions)
list(LENGTH predictions distinct)
if(NOT count EQUAL 2 OR NOT distinct EQUAL 1)
  message(FATAL_ERROR "the tutorial bag's draw should be predicted, the same before and after the clock moves: ${plants}")
endif()
execute_process(COMMAND "${PROGRAM}" --user-dir "${WORK_DIR}/user" plants open-bag
                RESULT_VARIABLE status OUTPUT_VARIABLE lines ERROR_VARIABLE errors)
if(NOT status EQUAL 1 OR NOT errors MATCHES "150 oxygen needed for tutorial_bag, 100 there")
  message(FATAL_ERROR "a bag beyond the oxygen must be refused (${status}): ${lines}${errors}")
endif()

if(EXISTS "${WORK_DIR}/user/settings.sqlite")
  message(FATAL_ERROR "metasim wrote into the stored player's folder")
endif()
