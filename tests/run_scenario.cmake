# Plays one scenario in a fresh folder and compares what it printed with the
# expected observations beside it.
include(${CMAKE_CURRENT_LIST_DIR}/wine_start.cmake)

get_filename_component(directory ${SCENARIO} DIRECTORY)
get_filename_component(name ${SCENARIO} NAME_WE)
set(expected_file ${directory}/${name}.out)
set(settings_file ${directory}/${name}.dat)

# The settings the scenario starts from: NAME.dat, or none.
function(put_settings)
  file(REMOVE ${WORKDIR}/settings.dat)
  if(EXISTS ${settings_file})
    file(COPY_FILE ${settings_file} ${WORKDIR}/settings.dat)
  endif()
endfunction()

file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
put_settings()

# PLAY_AS, when given, is the name under which the scenario is copied into the
# folder and played from there: a file name in Russian, for one.
set(played ${SCENARIO})
if(PLAY_AS)
  file(COPY_FILE ${SCENARIO} "${WORKDIR}/${PLAY_AS}")
  set(played "${PLAY_AS}")
endif()

# The output goes to a file as it is, so that the comparison sees every byte
# (a carriage return included). EMULATOR runs a Windows player under wine.
function(play)
  execute_process(COMMAND ${EMULATOR} ${REPLAY} "${played}"
                  WORKING_DIRECTORY ${WORKDIR}
                  OUTPUT_FILE ${WORKDIR}/actual.out
                  ERROR_VARIABLE errors
                  RESULT_VARIABLE status)
  file(SIZE ${WORKDIR}/actual.out size)
  set(status ${status} PARENT_SCOPE)
  set(errors "${errors}" PARENT_SCOPE)
  set(size ${size} PARENT_SCOPE)
endfunction()
play()
# A start that wine ended before the player ran is made once more, from the
# same settings (wine_start.cmake).
wine_ended_at_start(again "${status}" ${size} "${errors}")
if(again)
  put_settings()
  play()
endif()
if(NOT status EQUAL 0)
  file(READ ${WORKDIR}/actual.out observations)
  message(FATAL_ERROR "undracalc-replay exited with ${status}: ${errors}\n"
                      "its observations:\n${observations}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${expected_file} ${WORKDIR}/actual.out
                RESULT_VARIABLE differs)
if(differs)
  execute_process(COMMAND diff -u ${expected_file} ${WORKDIR}/actual.out
                  OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "observations differ from ${name}.out in their bytes:\n${difference}")
endif()
