# Runs the program headless with --screenshot and checks that the file it leaves is a PNG.
# Expects PROGRAM (the executable), SCREENSHOT (the file to write) and USER_DIR.
file(REMOVE "${SCREENSHOT}")
execute_process(
  COMMAND "${PROGRAM}" --headless --frames 30 --scene interface-sample --screenshot "${SCREENSHOT}"
          --user-dir "${USER_DIR}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "tamberlyn exited with ${result}")
endif()
if(NOT EXISTS "${SCREENSHOT}")
  message(FATAL_ERROR "no screenshot was written at ${SCREENSHOT}")
endif()
file(READ "${SCREENSHOT}" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${SCREENSHOT} is not a PNG (it starts with ${signature})")
endif()
