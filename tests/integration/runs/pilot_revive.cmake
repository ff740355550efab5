# A squad lost with revives left is not yet a lost battle: the pilot pays the revive panel with
# the gems it holds and fights on. A new player's save (20 gems) on level 60 Hard: the first
# revive (10 gems) is bought, the second (15) cannot be, and the defeat follows it. The health the
# report counts lost covers both ships: at least their 60 each.
#   cmake -DPILOT=... -DASSETS=... -DPACE=... -DWORK=... -P pilot_revive.cmake
set(dir ${WORK}/revive)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir}/data)
foreach(file prefs.sqlite prefs.sqlite-wal)
  if(EXISTS ${PACE}/level-01/${file})
    file(COPY ${PACE}/level-01/${file} DESTINATION ${dir}/data)
  endif()
endforeach()
if(NOT EXISTS ${dir}/data/prefs.sqlite)
  message(FATAL_ERROR "no save of the economy's pace for level 1 in ${PACE}")
endif()
execute_process(
  COMMAND ${PILOT} --headless --battle 60 --mode hard --seed 1 --assets ${ASSETS} --data-dir ${dir}/data
          --draw-every 100000 --window 270x480 --frames 60000 --pilot-time-limit 900
          --pilot-report ${dir}/report.json
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the pilot's run exited with ${code}:\n${out}${err}")
endif()
file(READ ${dir}/report.json report)
string(JSON ended GET "${report}" ended)
string(JSON won GET "${report}" won)
string(JSON revives GET "${report}" revives)
string(JSON deaths GET "${report}" deaths)
string(JSON health GET "${report}" damageTaken)
if(NOT ended OR won OR NOT revives EQUAL 1 OR NOT deaths EQUAL 2)
  message(FATAL_ERROR "expected a lost battle with one revive bought and two squads lost:\n${report}")
endif()
if(health LESS 120)
  message(FATAL_ERROR "two ships of 60 lost, yet the report counts ${health} health lost:\n${report}")
endif()
