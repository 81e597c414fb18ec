# Under load, wine now and then ends a program as it starts, before the
# program ran: a failure status and not a byte printed, which none of the
# programs the tests start gives (each says why it fails). Such a start is
# made once more; a program that ran and failed is not.
#
# wine_ended_at_start(AGAIN STATUS PRINTED ERRORS): AGAIN is true when a
# start under ${EMULATOR} that gave STATUS, PRINTED bytes on the standard
# output and ERRORS on the standard error was such a one; it says so.
function(wine_ended_at_start again status printed errors)
  if(EMULATOR AND NOT status EQUAL 0 AND printed EQUAL 0 AND errors STREQUAL "")
    message(STATUS "wine started nothing (exit status ${status}); once more")
    set(${again} TRUE PARENT_SCOPE)
  else()
    set(${again} FALSE PARENT_SCOPE)
  endif()
endfunction()
