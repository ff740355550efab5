# Level 1 on Easy, played headless from the command line (--battle 1) with the squad of a new
# player who has finished the first battle, steered by a scripted finger:
#   OUTCOME=win   the finger keeps the ship moving across the whole width near the bottom while it
#                 fires: every wave is cleared and the victory panel opens;
#   OUTCOME=lose  the finger drags the ship up into the formation and sweeps it there, ramming the
#                 enemies and flying into their fire: the ship dies, the revive panel's countdown
#                 runs out untouched, and the defeat panel opens.
# Only the last frame is drawn (SHOTS/level1_<outcome>.png). The finish event in analytics.jsonl
# names the ship.
#   cmake -DZENTRIX=... -DASSETS=... -DPYTHON=... -DFIXTURE=... -DWORK=... -DSHOTS=... -DOUTCOME=win|lose
#         -P level1_battle.cmake
include(${CMAKE_CURRENT_LIST_DIR}/steering.cmake)

if(OUTCOME STREQUAL "win")
  # The last wave ends at about frame 4800;
  # the panel opens after the squad's finish flight, by frame 5300.
  set(frames 5500)
  zentrix_sweep(script FROM 240 TO 5400)
  set(texts "VICTORY" "EASY-1" "REPLAY" "NEXT" "MAP" "HOME")
  set(absent "DEFEAT")
elseif(OUTCOME STREQUAL "lose")
  # The ship is gone by frame 1000; 5 s of revive countdown, then the defeat panel.
  set(frames 1400)
  zentrix_sweep(script FROM 240 TO 1000 LIFT 420)
  set(texts "DEFEAT" "LEVEL 1-EASY" "REPLAY" "MAP")
  set(absent "VICTORY")
else()
  message(FATAL_ERROR "OUTCOME must be win or lose, not '${OUTCOME}'")
endif()

set(dir ${WORK}/${OUTCOME})
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${SHOTS})
zentrix_new_player(${dir}/data)

file(WRITE ${dir}/input.txt "${script}")
set(shot ${SHOTS}/level1_${OUTCOME}.png)
execute_process(
  COMMAND ${ZENTRIX} --headless --battle 1 --mode easy --seed 4 --frames ${frames} --draw-every 100000
          --assets ${ASSETS} --data-dir ${dir}/data --input ${dir}/input.txt --screenshot ${shot}
          --dump-ui ${dir}/ui.json
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the battle exited with ${code}:\n${out}${err}")
endif()
zentrix_expect_texts(${dir}/ui.json "level 1 (${shot})" ${texts})
file(READ ${dir}/ui.json dump)
string(FIND "${dump}" "\"text\": \"${absent}\"" found)
if(NOT found EQUAL -1)
  message(FATAL_ERROR "level 1 (${shot}): the screen shows \"${absent}\" too")
endif()
# The campaign's finish is in the analytics log, naming the squad's centre ship (the new
# player's Ship_01).
file(STRINGS ${dir}/data/analytics.jsonl finish REGEX "\"event\":\"campaignFinish\"")
if(NOT finish MATCHES "\"mainShip\":\"Dawnstrike\"")
  message(FATAL_ERROR "level 1: the campaign finish does not name the ship Dawnstrike: '${finish}'")
endif()
