# Runs a test program of the Windows build under wine, for ctest:
#   cmake -DEMULATOR=WINE -P run_under_wine.cmake -- PROGRAM ARGUMENT...
# and passes on what it printed and whether it failed; a start that wine
# ended before the program ran is made once more (wine_start.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/wine_start.cmake)

set(command)
set(after_dashes FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(after_dashes)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(after_dashes TRUE)
  endif()
endforeach()

function(start)
  execute_process(COMMAND ${EMULATOR} ${command}
                  OUTPUT_VARIABLE output
                  ERROR_VARIABLE errors
                  RESULT_VARIABLE status)
  set(output "${output}" PARENT_SCOPE)
  set(errors "${errors}" PARENT_SCOPE)
  set(status ${status} PARENT_SCOPE)
endfunction()
start()
string(LENGTH "${output}" printed)
wine_ended_at_start(again "${status}" ${printed} "${errors}")
if(again)
  start()
endif()
message(NOTICE "${output}${errors}")
if(NOT status EQUAL 0)
  list(JOIN command " " started)
  message(FATAL_ERROR "${started} exited with ${status}")
endif()
