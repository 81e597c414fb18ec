# Makes the host tools available to the build as
#   UNDRACALC_DESCRIBE_WINDOW   undracalc-describe-window
#   UNDRACALC_PICTURES          undracalc-pictures (Windows targets only)
#   UNDRACALC_GRAB_X_SCREEN     undracalc-grab-x-screen (Windows targets, with Xlib)
# each with UNDRACALC_HOST_TOOLS_DEPENDS to put into a custom command's
# DEPENDS. A native build builds them as its own targets. A cross build takes
# them from UNDRACALC_HOST_TOOLS_DIR when given, or else builds them with the
# build machine's compiler (UNDRACALC_HOST_CXX, c++ by default) in
# host-tools/bin of the build folder.
set(UNDRACALC_HOST_TOOLS_DIR "" CACHE PATH
    "Folder of host tools built beforehand, for a cross build")
set(UNDRACALC_HOST_CXX c++ CACHE STRING "The build machine's C++ compiler, for a cross build")

if(NOT CMAKE_CROSSCOMPILING)
  set(UNDRACALC_HOST_PICTURES ${WIN32})
  add_subdirectory(${CMAKE_CURRENT_LIST_DIR} host-tools)
  set(UNDRACALC_DESCRIBE_WINDOW $<TARGET_FILE:undracalc-describe-window>)
  set(UNDRACALC_HOST_TOOLS_DEPENDS undracalc-describe-window)
  if(WIN32)
    set(UNDRACALC_PICTURES $<TARGET_FILE:undracalc-pictures>)
    set(UNDRACALC_GRAB_X_SCREEN $<TARGET_FILE:undracalc-grab-x-screen>)
    list(APPEND UNDRACALC_HOST_TOOLS_DEPENDS undracalc-pictures)
  endif()
  return()
endif()

if(UNDRACALC_HOST_TOOLS_DIR)
  set(host_dir ${UNDRACALC_HOST_TOOLS_DIR})
  set(UNDRACALC_HOST_TOOLS_DEPENDS ${host_dir}/undracalc-describe-window)
else()
  include(ExternalProject)
  ExternalProject_Add(undracalc_host_tools
                      SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}
                      BINARY_DIR ${CMAKE_BINARY_DIR}/host-tools
                      CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
                                 -DCMAKE_CXX_COMPILER=${UNDRACALC_HOST_CXX}
                                 -DUNDRACALC_HOST_PICTURES=${WIN32}
                      INSTALL_COMMAND ""
                      BUILD_ALWAYS ON
                      BUILD_BYPRODUCTS ${CMAKE_BINARY_DIR}/host-tools/bin/undracalc-describe-window
                                       ${CMAKE_BINARY_DIR}/host-tools/bin/undracalc-pictures
                                       ${CMAKE_BINARY_DIR}/host-tools/bin/undracalc-grab-x-screen)
  set(host_dir ${CMAKE_BINARY_DIR}/host-tools/bin)
  set(UNDRACALC_HOST_TOOLS_DEPENDS undracalc_host_tools)
endif()
set(UNDRACALC_DESCRIBE_WINDOW ${host_dir}/undracalc-describe-window)
set(UNDRACALC_PICTURES ${host_dir}/undracalc-pictures)
set(UNDRACALC_GRAB_X_SCREEN ${host_dir}/undracalc-grab-x-screen)
