# Headless battles played by a player past the first battle (campaign level 3 open, the first
# ship at rank S, level 9), each run of RUNS a case of its own: the battle (--battle LEVEL, or
# "-" to start from the home page by the taps of the input), FRAMES frames with the finger
# sweeping the ship from side to side (INPUT, in this folder), the last frame written to
# SHOTS/NAME.png and the interface to WORK/NAME.json, which must hold each text of EXPECT
# (separated by ","; each a regular expression).
#   cmake -DZENTRIX=... -DASSETS=... -DPYTHON=... -DFIXTURE=make_home_fixture.py -DWORK=...
#         -DMODE=fresh -P battle_overlay.cmake                           (the player's data folder)
#   cmake ... -DSHOTS=... -DRUNS=overlay_runs.txt -DONLY=NAME -P battle_overlay.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../integration/runs/steering.cmake)
if(MODE STREQUAL "fresh" OR NOT EXISTS ${WORK}/fresh/prefs.sqlite)
  zentrix_new_player(${WORK}/fresh --level 3 --set 50.rank=4 --set 50.level=9)
  if(MODE STREQUAL "fresh")
    return()
  endif()
endif()
get_filename_component(here ${CMAKE_CURRENT_LIST_FILE} DIRECTORY)
file(STRINGS ${RUNS} lines REGEX "^[^#]")
foreach(line ${lines})
  string(REPLACE "|" ";" fields "${line}")
  list(GET fields 0 name)
  if(DEFINED ONLY AND NOT name STREQUAL ONLY)
    continue()
  endif()
  list(GET fields 1 level)
  list(GET fields 2 frames)
  list(GET fields 3 input)
  list(GET fields 4 expect)
  set(battle "")
  if(NOT level STREQUAL "-")
    set(battle --battle ${level})
  endif()
  file(REMOVE_RECURSE ${WORK}/${name}_data)
  file(MAKE_DIRECTORY ${WORK} ${SHOTS})
  file(COPY ${WORK}/fresh/ DESTINATION ${WORK}/${name}_data)
  set(shot ${SHOTS}/${name}.png)
  set(dump ${WORK}/${name}.json)
  file(REMOVE ${shot} ${dump})
  execute_process(COMMAND ${ZENTRIX} --headless --assets ${ASSETS} --frames ${frames} --seed 3
                          --data-dir ${WORK}/${name}_data ${battle} --input ${here}/${input}
                          --screenshot ${shot} --dump-ui ${dump}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name} ended with ${rc}:\n${out}\n${err}")
  endif()
  if(NOT EXISTS ${shot} OR NOT EXISTS ${dump})
    message(FATAL_ERROR "${name} wrote no picture or no interface dump")
  endif()
  file(READ ${dump} ui)
  string(REPLACE "," ";" wanted "${expect}")
  foreach(text ${wanted})
    if(NOT ui MATCHES "\"text\": *\"${text}\"")
      message(FATAL_ERROR "${name} at frame ${frames}: no text \"${text}\" on screen (${dump}, ${shot})")
    endif()
  endforeach()
  message(STATUS "${name}: ${shot}")
endforeach()
