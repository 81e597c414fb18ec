# Runs a test program of the Windows build under wine, for ctest:
#   cmake -DEMULATOR=WINE -P run_under_wine.cmake -- PROGRAM ARGUMENT...
# and passes on what it printed and whether it failed. Under load, wine now
# and then ends a program as it starts, before the program ran: a failure
# status and not a byte printed, which none of the test programs gives (each
# says why it fails). Such a start is made once more; a program that ran and
# failed is not.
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

foreach(start 1 2)
  execute_process(COMMAND ${EMULATOR} ${command}
                  OUTPUT_VARIABLE output
                  ERROR_VARIABLE errors
                  RESULT_VARIABLE status)
  if(start EQUAL 2 OR status EQUAL 0 OR NOT output STREQUAL "" OR NOT errors STREQUAL "")
    break()
  endif()
  message(STATUS "wine started nothing (exit status ${status}); once more")
endforeach()
message(NOTICE "${output}${errors}")
if(NOT status EQUAL 0)
  list(JOIN command " " started)
  message(FATAL_ERROR "${started} exited with ${status}")
endif()
