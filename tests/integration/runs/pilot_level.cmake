# One campaign level on Easy, played headless by the pilot (zentrix-pilot) from the save the
# economy's pace leaves on reaching it (economy_pace.cmake): the battle must be won.
#   cmake -DPILOT=... -DASSETS=... -DPACE=... -DLEVEL=N -DWORK=... -P pilot_level.cmake
string(LENGTH "${LEVEL}" digits)
set(name ${LEVEL})
if(digits EQUAL 1)
  set(name 0${LEVEL})
endif()
set(dir ${WORK}/level-${name})
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir}/data)
foreach(file prefs.sqlite prefs.sqlite-wal)
  if(EXISTS ${PACE}/level-${name}/${file})
    file(COPY ${PACE}/level-${name}/${file} DESTINATION ${dir}/data)
  endif()
endforeach()
if(NOT EXISTS ${dir}/data/prefs.sqlite)
  message(FATAL_ERROR "no save of the economy's pace for level ${LEVEL} in ${PACE}")
endif()
execute_process(
  COMMAND ${PILOT} --headless --battle ${LEVEL} --mode easy --seed 1 --assets ${ASSETS} --data-dir ${dir}/data
          --draw-every 100000 --window 270x480 --frames 60000 --pilot-time-limit 900
          --pilot-report ${dir}/report.json
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "level ${LEVEL}: the pilot's run exited with ${code}:\n${out}${err}")
endif()
file(READ ${dir}/report.json report)
string(JSON won GET "${report}" won)
if(NOT won)
  message(FATAL_ERROR "level ${LEVEL} on Easy was not won by the pilot:\n${report}")
endif()
