# A start-up that cannot finish (a folder where the saved notifications file should be) must say
# so in the log and on screen, and the headless run must end by itself with a non-zero code.
#   cmake -DZENTRIX=... -DASSETS=... -DWORK=... -P startup_failure.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data/notifications.bin)
execute_process(
  COMMAND ${ZENTRIX} --headless --seed 1 --assets ${ASSETS} --data-dir ${WORK}/data --dump-ui ${WORK}/ui.json
          --screenshot ${WORK}/shot.png
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(code EQUAL 0 OR NOT code MATCHES "^[0-9]+$")
  message(FATAL_ERROR "the failed start-up exited with '${code}':\n${out}${err}")
endif()
string(FIND "${out}${err}" "the game could not start" logged)
if(logged EQUAL -1)
  message(FATAL_ERROR "no log line names the failed start-up:\n${out}${err}")
endif()
file(READ ${WORK}/ui.json ui)
string(FIND "${ui}" "The game could not start." shown)
if(shown EQUAL -1)
  message(FATAL_ERROR "the loading page does not show the failure (${WORK}/ui.json)")
endif()
