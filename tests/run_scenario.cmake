# Plays one scenario in a fresh folder and compares what it printed with the
# expected observations beside it.
get_filename_component(directory ${SCENARIO} DIRECTORY)
get_filename_component(name ${SCENARIO} NAME_WE)
set(expected_file ${directory}/${name}.out)
set(settings_file ${directory}/${name}.dat)

file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
if(EXISTS ${settings_file})
  file(COPY_FILE ${settings_file} ${WORKDIR}/settings.dat)
endif()

# PLAY_AS, when given, is the name under which the scenario is copied into the
# folder and played from there: a file name in Russian, for one.
set(played ${SCENARIO})
if(PLAY_AS)
  file(COPY_FILE ${SCENARIO} "${WORKDIR}/${PLAY_AS}")
  set(played "${PLAY_AS}")
endif()

# The output goes to a file as it is, so that the comparison sees every byte
# (a carriage return included). EMULATOR runs a Windows player under wine.
execute_process(COMMAND ${EMULATOR} ${REPLAY} "${played}"
                WORKING_DIRECTORY ${WORKDIR}
                OUTPUT_FILE ${WORKDIR}/actual.out
                ERROR_VARIABLE errors
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "undracalc-replay exited with ${status}: ${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${expected_file} ${WORKDIR}/actual.out
                RESULT_VARIABLE differs)
if(differs)
  execute_process(COMMAND diff -u ${expected_file} ${WORKDIR}/actual.out
                  OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "observations differ from ${name}.out in their bytes:\n${difference}")
endif()
