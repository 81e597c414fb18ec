# cmake -DUIC=... -DDIR=... -P run_uic.cmake: turns every window description
# in DIR, NAME.ui, into code with Qt's uic, DIR/ui_NAME.h.
file(GLOB descriptions ${DIR}/*.ui)
if(NOT descriptions)
  message(FATAL_ERROR "no window description in ${DIR}")
endif()
foreach(description ${descriptions})
  get_filename_component(name ${description} NAME_WE)
  execute_process(COMMAND ${UIC} -o ${DIR}/ui_${name}.h ${description} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "uic failed on ${description}")
  endif()
endforeach()
