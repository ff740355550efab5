# A new player's way to the second level, in one headless run: from the home page the Campaign
# button opens the map, level 1 its pre-battle page; Easy and the one Power Surge the player owns
# are picked and PLAY starts the battle, which a scripted finger wins (moving across the width
# while the ship fires); the victory panel's MAP button goes back to the home scene, where the
# page its code names is open: the campaign map, level 1 done, level 2 open (its ring, no lock),
# level 3 locked, and the 5 energy of Easy spent. The last frame is SHOTS/home_to_level2.png.
#   cmake -DZENTRIX=... -DASSETS=... -DPYTHON=... -DFIXTURE=... -DWORK=... -DSHOTS=... -P home_to_level2.cmake
include(${CMAKE_CURRENT_LIST_DIR}/steering.cmake)

set(dir ${WORK})
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${SHOTS})
# Past the first battle, with one Power Surge (booster 250) to pick.
zentrix_new_player(${dir}/data --set 250.amount=1)

set(script "")
# Campaign, level 1, Easy, the Power Surge, PLAY.
zentrix_taps(script 100 270 785  200 270 680  300 125 325  360 110 682  440 270 785)
# The battle: the last wave falls at about frame 4550, the victory panel opens by frame 4900.
zentrix_sweep(script FROM 600 TO 4550)
# MAP on the victory panel.
zentrix_taps(script 5100 160 710)
file(WRITE ${dir}/input.txt "${script}")

set(shot ${SHOTS}/home_to_level2.png)
execute_process(
  COMMAND ${ZENTRIX} --headless --seed 1 --frames 5400 --draw-every 100000 --assets ${ASSETS} --data-dir ${dir}/data
          --input ${dir}/input.txt --screenshot ${shot} --dump-ui ${dir}/ui.json
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the run exited with ${code}:\n${out}${err}")
endif()
zentrix_expect_texts(${dir}/ui.json "the way to level 2 (${shot})" "CAMPAIGN" "PASS" "95/100")
file(READ ${dir}/ui.json dump)
foreach(node "Levels/Level2/Ring" "Levels/Level2/Number" "Levels/Level3/Lock")
  string(FIND "${dump}" "${node}\"" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the way to level 2: the map shows no ${node} (${shot}, ${dir}/ui.json)")
  endif()
endforeach()
string(FIND "${dump}" "Levels/Level2/Lock\"" found)
if(NOT found EQUAL -1)
  message(FATAL_ERROR "the way to level 2: level 2 is still locked on the map (${shot})")
endif()
