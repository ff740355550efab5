# What the scripted runs share. The finger of a player in a 540 x 960 window, written as lines
# of an input script:
#
#   zentrix_sweep(<var> FROM <frame> TO <frame> [LIFT <pixels>])
#
# appends to <var> a player who keeps moving and firing from frame FROM to TO: the finger goes
# down at (270, 700), drags the ship LIFT pixels up (in small steps: the ship follows at most one
# unit a frame), then sweeps it across the whole width and back every 5 s. The finger lifts and
# presses again every 200 frames, as a player's thumb does. Steering follows the finger's
# movement, so each press starts where the last one left.
#
#   zentrix_taps(<var> <frame> <x> <y> [<frame> <x> <y> ...])
#
# appends a tap (down, up two frames later) at each point.
set(ZENTRIX_SWEEP_PERIOD 300)
set(ZENTRIX_SWEEP_REACH 260)

function(zentrix_sweep var)
  cmake_parse_arguments(S "" "FROM;TO;LIFT" "" ${ARGN})
  if(NOT DEFINED S_LIFT)
    set(S_LIFT 0)
  endif()
  set(out "${${var}}")
  set(x 270)
  set(y 700)
  set(start ${S_FROM})
  if(S_LIFT GREATER 0)
    string(APPEND out "frame ${start} down ${x} ${y}\n")
    foreach(i RANGE 1 30)
      math(EXPR f "${start} + ${i}")
      math(EXPR yy "${y} - ${S_LIFT} * ${i} / 30")
      string(APPEND out "frame ${f} move ${x} ${yy}\n")
    endforeach()
    math(EXPR f "${start} + 31")
    string(APPEND out "frame ${f} up ${x} ${yy}\n")
    math(EXPR start "${start} + 40")
  endif()
  set(p ${ZENTRIX_SWEEP_PERIOD})
  set(a ${ZENTRIX_SWEEP_REACH})
  math(EXPR half "${p} / 2")
  foreach(f RANGE ${start} ${S_TO} 2)
    # A triangle wave from the middle: right, back through the middle to the left, and back.
    math(EXPR u "(${f} - ${start} + ${p} / 4) % ${p}")
    if(u LESS half)
      math(EXPR x "270 - ${a} + 4 * ${a} * ${u} / ${p}")
    else()
      math(EXPR x "270 + 3 * ${a} - 4 * ${a} * ${u} / ${p}")
    endif()
    math(EXPR k "(${f} - ${start}) % 200")
    if(k EQUAL 0)
      set(verb down)
    elseif(k EQUAL 198)
      set(verb up)
    else()
      set(verb move)
    endif()
    string(APPEND out "frame ${f} ${verb} ${x} ${y}\n")
  endforeach()
  string(APPEND out "frame ${S_TO} up ${x} ${y}\n")
  set(${var} "${out}" PARENT_SCOPE)
endfunction()

function(zentrix_taps var)
  set(out "${${var}}")
  set(args ${ARGN})
  list(LENGTH args n)
  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last} 3)
    math(EXPR ix "${i} + 1")
    math(EXPR iy "${i} + 2")
    list(GET args ${i} f)
    list(GET args ${ix} x)
    list(GET args ${iy} y)
    math(EXPR up "${f} + 2")
    string(APPEND out "frame ${f} down ${x} ${y}\nframe ${up} up ${x} ${y}\n")
  endforeach()
  set(${var} "${out}" PARENT_SCOPE)
endfunction()

# A new player's data folder <dir>, past the first battle: a fresh run writes the saves, then
# the home fixture script (FIXTURE, run by PYTHON) marks the first battle done, with any more of
# its options given.
function(zentrix_new_player dir)
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir})
  execute_process(COMMAND ${ZENTRIX} --headless --seed 1 --frames 150 --assets ${ASSETS} --data-dir ${dir}
                  RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the fresh run exited with ${code}")
  endif()
  execute_process(COMMAND ${PYTHON} ${FIXTURE} ${dir} --level 0 ${ARGN} RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the fixture could not be made")
  endif()
endfunction()

# Fails the run unless the UI dump <file> holds every text given (exactly, as a widget's text).
function(zentrix_expect_texts file what)
  file(READ ${file} dump)
  foreach(text ${ARGN})
    string(FIND "${dump}" "\"text\": \"${text}\"" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "${what}: the screen shows no \"${text}\" (${file})")
    endif()
  endforeach()
endfunction()
