# One campaign level on Easy, played headless by the pilot (zentrix-pilot) from the save the
# economy's pace leaves on reaching it (economy_pace.cmake): the battle must be won.
#   cmake -DPILOT=... -DASSETS=... -DPACE=... -DLEVEL=N -DWORK=... -P pilot_level.cmake
string(LENGTH "${LEVEL}" digits)
set(name ${LEVEL})
if(digits EQUAL 1)
  set(name 0${LEVEL})
endif()
include(${CMAKE_CURRENT_LIST_DIR}/pilot_run.cmake)
pilot_run(${WORK}/level-${name} level-${name} ${LEVEL} easy)
string(JSON won GET "${report}" won)
if(NOT won)
  message(FATAL_ERROR "level ${LEVEL} on Easy was not won by the pilot:\n${report}")
endif()
