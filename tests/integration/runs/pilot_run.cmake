# The pilot's headless run of one battle from a save the economy's pace left (economy_pace.cmake):
#   pilot_run(<folder> <level-NN of the pace> <battle> <mode>)
# plays it in <folder>/data and leaves the pilot's report in the variable `report`.
function(pilot_run dir save battle mode)
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir}/data)
  foreach(file prefs.sqlite prefs.sqlite-wal)
    if(EXISTS ${PACE}/${save}/${file})
      file(COPY ${PACE}/${save}/${file} DESTINATION ${dir}/data)
    endif()
  endforeach()
  if(NOT EXISTS ${dir}/data/prefs.sqlite)
    message(FATAL_ERROR "no save of the economy's pace in ${PACE}/${save}")
  endif()
  execute_process(
    COMMAND ${PILOT} --headless --battle ${battle} --mode ${mode} --seed 1 --assets ${ASSETS} --data-dir ${dir}/data
            --draw-every 100000 --window 270x480 --frames 60000 --pilot-time-limit 900
            --pilot-report ${dir}/report.json
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "battle ${battle} (${mode}): the pilot's run exited with ${code}:\n${out}${err}")
  endif()
  file(READ ${dir}/report.json text)
  set(report "${text}" PARENT_SCOPE)
endfunction()
