# Makes the host tools available to the build as
#   UNDRACALC_DESCRIBE_WINDOW   undracalc-describe-window
#   UNDRACALC_PICTURES          undracalc-pictures (Windows targets only)
#   UNDRACALC_GRAB_SCREEN       undracalc-grab-screen (Windows targets, with Xlib)
# each with UNDRACALC_HOST_TOOLS_DEPENDS to put into a custom command's
# DEPENDS. A native build builds them as its own targets. A cross build takes
# them from UNDRACALC_HOST_TOOLS_DIR, where scripts/build-windows builds them
# first with the build machine's compiler.
set(UNDRACALC_HOST_TOOLS_DIR "" CACHE PATH
    "Folder of host tools built beforehand, for a cross build")

if(NOT CMAKE_CROSSCOMPILING)
  set(UNDRACALC_HOST_PICTURES ${WIN32})
  add_subdirectory(${CMAKE_CURRENT_LIST_DIR} host-tools)
  set(UNDRACALC_DESCRIBE_WINDOW $<TARGET_FILE:undracalc-describe-window>)
  set(UNDRACALC_HOST_TOOLS_DEPENDS undracalc-describe-window)
  if(WIN32)
    set(UNDRACALC_PICTURES $<TARGET_FILE:undracalc-pictures>)
    set(UNDRACALC_GRAB_SCREEN $<TARGET_FILE:undracalc-grab-screen>)
    list(APPEND UNDRACALC_HOST_TOOLS_DEPENDS undracalc-pictures)
  endif()
  return()
endif()

if(NOT UNDRACALC_HOST_TOOLS_DIR)
  message(FATAL_ERROR "A cross build runs tools built for this machine: build them with "
                      "scripts/build-windows, or give their folder as UNDRACALC_HOST_TOOLS_DIR")
endif()
set(host_dir ${UNDRACALC_HOST_TOOLS_DIR})
set(UNDRACALC_HOST_TOOLS_DEPENDS ${host_dir}/undracalc-describe-window)
if(WIN32)
  list(APPEND UNDRACALC_HOST_TOOLS_DEPENDS ${host_dir}/undracalc-pictures)
endif()
set(UNDRACALC_DESCRIBE_WINDOW ${host_dir}/undracalc-describe-window)
set(UNDRACALC_PICTURES ${host_dir}/undracalc-pictures)
set(UNDRACALC_GRAB_SCREEN ${host_dir}/undracalc-grab-screen)
