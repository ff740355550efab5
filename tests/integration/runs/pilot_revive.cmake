# A squad lost with revives left is not yet a lost battle: the pilot pays the revive panel with
# the gems it holds and fights on. A new player's save (20 gems) on level 60 Hard: the first
# revive (10 gems) is bought, the second (15) cannot be, and the defeat follows it. The health the
# report counts lost covers both ships: at least their 60 each.
#   cmake -DPILOT=... -DASSETS=... -DPACE=... -DWORK=... -P pilot_revive.cmake
include(${CMAKE_CURRENT_LIST_DIR}/pilot_run.cmake)
pilot_run(${WORK}/revive level-01 60 hard)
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
