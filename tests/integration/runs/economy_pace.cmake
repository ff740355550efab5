# The economy's pace from a fresh save: zentrix-economy plays the first battle with the pilot, then
# the meta game day by day up to level LEVELS, leaving a save for each level reached in WORK.
#   cmake -DECONOMY=... -DASSETS=... -DWORK=... -DLEVELS=N -P economy_pace.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${ECONOMY} --headless --seed 1 --assets ${ASSETS} --data-dir ${WORK}/fresh --draw-every 100000
          --window 270x480 --frames 40000 --pace-out ${WORK} --pace-levels ${LEVELS}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the economy's pace exited with ${code}:\n${out}${err}")
endif()
foreach(level RANGE 1 ${LEVELS})
  string(LENGTH "${level}" digits)
  set(name ${level})
  if(digits EQUAL 1)
    set(name 0${level})
  endif()
  if(NOT EXISTS ${WORK}/level-${name}/prefs.sqlite)
    message(FATAL_ERROR "no save on reaching level ${level} (${WORK}/level-${name})")
  endif()
endforeach()
