# A folder where the saved reminders file should be: the start-up reads it as no saved reminders,
# names the file in the log, and goes on to the first scene (a fresh save's first battle), so the
# headless run ends by itself with code 0 and the loading page shows no failure.
#   cmake -DZENTRIX=... -DASSETS=... -DWORK=... -P startup_bad_reminders.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data/notifications.bin)
execute_process(
  COMMAND ${ZENTRIX} --headless --seed 1 --frames 240 --assets ${ASSETS} --data-dir ${WORK}/data --dump-ui ${WORK}/ui.json
          --screenshot ${WORK}/shot.png
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the start-up exited with '${code}':\n${out}${err}")
endif()
string(FIND "${out}${err}" "notifications.bin: is not a file" logged)
if(logged EQUAL -1)
  message(FATAL_ERROR "no log line names the unreadable reminders file:\n${out}${err}")
endif()
string(FIND "${out}${err}" "loading 'Ingame'" entered)
if(entered EQUAL -1)
  message(FATAL_ERROR "the start-up did not go on to the first battle:\n${out}${err}")
endif()
file(READ ${WORK}/ui.json ui)
string(FIND "${ui}" "The game could not start." shown)
if(NOT shown EQUAL -1)
  message(FATAL_ERROR "the loading page shows a failure (${WORK}/ui.json)")
endif()
