# Two headless runs of a battle with the same seed and the same scripted touches (the finger
# steering the squad through waves, bullets and explosions), each on a fresh data folder, must
# draw byte-identical last frames.
#   cmake -DZENTRIX=... -DASSETS=... -DINPUT=... -DWORK=... -P same_seed.cmake
foreach(run a b)
  file(REMOVE_RECURSE ${WORK}/${run})
  file(MAKE_DIRECTORY ${WORK}/${run})
  execute_process(
    COMMAND ${ZENTRIX} --headless --seed 7 --frames 420 --battle 3 --assets ${ASSETS} --data-dir ${WORK}/${run}/data
            --input ${INPUT} --screenshot ${WORK}/${run}/shot.png
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "run ${run} exited with ${code}:\n${out}${err}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/a/shot.png ${WORK}/b/shot.png RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "the same seed and input drew different frames: ${WORK}/a/shot.png, ${WORK}/b/shot.png")
endif()
