# The home page of a returning player with its wall clock fixed by --clock: two runs of the same
# seed, saves and clock, seconds apart on the machine's clock, draw byte-identical last frames;
# a run a day later by its own clock sees the day's login due again and draws another.
#   cmake -DZENTRIX=... -DASSETS=... -DPYTHON=... -DFIXTURE=... -DWORK=... -P same_clock.cmake
set(start 2026-03-01T09:00:00)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/base)
execute_process(COMMAND ${ZENTRIX} --headless --seed 1 --frames 150 --clock ${start} --assets ${ASSETS}
                        --data-dir ${WORK}/base RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the fresh run exited with ${code}:\n${out}${err}")
endif()
execute_process(COMMAND ${PYTHON} ${FIXTURE} ${WORK}/base --level 9 --now 2026-03-01T09:00:03 RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the fixture could not be made")
endif()
foreach(run "a|2026-03-01T10:00:00" "b|2026-03-01T10:00:00" "day|2026-03-02T10:00:00")
  string(REPLACE "|" ";" run "${run}")
  list(GET run 0 name)
  list(GET run 1 clock)
  file(COPY ${WORK}/base/ DESTINATION ${WORK}/${name})
  execute_process(COMMAND ${ZENTRIX} --headless --seed 7 --frames 240 --clock ${clock} --assets ${ASSETS}
                          --data-dir ${WORK}/${name} --screenshot ${WORK}/${name}.png
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "run ${name} exited with ${code}:\n${out}${err}")
  endif()
  if(err MATCHES "error:")
    message(FATAL_ERROR "run ${name} logged an error:\n${err}")
  endif()
  # Let the machine's clock move on between the runs.
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.5)
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/a.png ${WORK}/b.png RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "the same seed, saves and clock drew different frames: ${WORK}/a.png, ${WORK}/b.png")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/a.png ${WORK}/day.png RESULT_VARIABLE differ)
if(differ EQUAL 0)
  message(FATAL_ERROR "a day later by --clock drew the same home page: the game did not read that clock")
endif()
