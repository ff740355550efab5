# A headless run of one battle form of --battle on a save past the first-battle tutorial: the
# log must show the battle's first banner (or, for a refused value, its error naming the value)
# and no error from the battle start or the wave manager.
#   cmake -DZENTRIX=... -DASSETS=... -DPYTHON=... -DFIXTURE=... -DWORK=... -DBATTLE=endless
#         -DFRAMES=400 -DEXPECT=<regex> -P battle_modes.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${ZENTRIX} --headless --seed 1 --frames 150 --assets ${ASSETS} --data-dir ${WORK}/data
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the fresh run exited with ${code}")
endif()
execute_process(COMMAND ${PYTHON} ${FIXTURE} ${WORK}/data --level 59 RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the save fixture failed with ${code}")
endif()
execute_process(
  COMMAND ${ZENTRIX} --headless --seed 3 --frames ${FRAMES} --assets ${ASSETS} --data-dir ${WORK}/data
          --battle ${BATTLE} --screenshot ${WORK}/shot.png --dump-ui ${WORK}/ui.json
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "--battle ${BATTLE} exited with ${code}:\n${log}")
endif()
if(NOT log MATCHES "${EXPECT}")
  message(FATAL_ERROR "--battle ${BATTLE}: the log does not show '${EXPECT}':\n${log}")
endif()
if(NOT REFUSED AND log MATCHES "error: \\[(LoadingPage|ManagerEnemies|Pool[A-Za-z]*)\\][^\n]*")
  message(FATAL_ERROR "--battle ${BATTLE} logged an error: ${CMAKE_MATCH_0}\n${log}")
endif()
