# The reference for the Windows window's start-up and memory
# (bench/window-figures): a bare Win32 window with the same controls, carrying
# the same manifest. Built with the Windows window (win/), whatever Google
# Benchmark's presence, since the figures need no benchmark library.
add_executable(undracalc-bare-window WIN32 ${CMAKE_CURRENT_LIST_DIR}/bare_window_win.cpp
                                           ${CMAKE_SOURCE_DIR}/mingw/manifest.rc)
target_compile_definitions(undracalc-bare-window PRIVATE UNICODE _UNICODE WIN32_LEAN_AND_MEAN
                                                         _WIN32_WINNT=0x0A00 WINVER=0x0A00)
target_link_libraries(undracalc-bare-window PRIVATE comctl32 gdi32 user32)
target_link_options(undracalc-bare-window PRIVATE $<$<CONFIG:Release>:-s>)
