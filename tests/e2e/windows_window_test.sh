#!/bin/bash
# The real Windows program under wine on its own X server, worked with real
# key presses and mouse clicks: 12+3 and Enter, the copy key, the decimals
# menu by the keyboard, *2 and Enter, the history, Exit; the clipboard, the
# history and the bytes of settings.dat are checked, and a picture of the
# window is saved.
#
# usage: windows_window_test.sh UNDRACALC_EXE GRAB_SCREEN SCREENSHOT.png
# The program runs in a wine prefix of its own, made fresh for the run: wine's
# clipboard lives on the X display its prefix first ran on, so a prefix that
# other tests share may hold it elsewhere.
# Exit status 77 (skipped) when Xvfb, xdotool, xclip or wine is missing.
set -u

program=$1
grab=$2
screenshot=$3

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
require_tools Xvfb xdotool xclip "$wine"
make_work_folder
start_x_server "$work" 1920x1080
fresh_wine_prefix "$work/prefix"

# The program in a fresh folder: it creates settings.dat there.
mkdir "$work/run"
cd "$work/run" || fail "no working folder"
start_windows_program first-run

# With no window manager wine shows no frame: the X window is the inside of
# the window, menu bar included, 855 × 415, just inside the frame that
# stands at 300, 150.
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH,$HEIGHT" = "855,415" ] || fail "window inside ${WIDTH}x$HEIGHT, expected 855x415"
((X >= 300 && X <= 310 && Y >= 150 && Y <= 190)) ||
  fail "window inside at $X,$Y, expected just inside a frame at 300,150"

add_and_copy

# Параметры > Кол-во десятичных знаков > 7 through the real menu, by the
# keyboard: F10 opens the menu bar on Программа, Right goes to Параметры.
xdotool key F10 Right
opening "the menu Параметры" xdotool key Down
opening "the menu Кол-во десятичных знаков" xdotool key Right
xdotool key Down Down Down Down Down Down Return
expect_seven_decimals_saved

# The copy key still has the focus: Enter is "=" alone and does not press it
# again. What must not happen gets half a second to show (a busy machine can
# only hide the fault, not fail the test).
times_two
sleep 0.5
clipboard_is '15.0000' || fail "Enter pressed the focused copy key as well"

# A picture of the window, frame left out, with the mouse off the keys so
# that no hint covers them.
xdotool mousemove --window "$window" 300 405
wait_until "the window without a hint or menu" only_window_shown
"$grab" "$screenshot" "$X" "$Y" "$WIDTH" "$HEIGHT" || fail "no screenshot"

expect_history

# The second click reaches the owner-drawn key as a double click.
expect_double_click_counts_twice

# Программа > Выход ends the program; nothing more is written.
quit_through_menu() {
  xdotool key F10
  opening "the menu Программа" xdotool key Down
  xdotool key Return
  expect_normal_exit "$1"
}
quit_through_menu "the first run"
settings_are "$seven_decimals" || fail "settings.dat changed at exit"

# At 192 DPI the window, twice as large, does not fit the 1920 × 1080 screen
# at 600, 300: it moves left and up only as far as it must. A picture of the
# whole screen shows it.
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f \
  >"$work/reg.log" 2>&1 || fail "the DPI could not be set: $(cat "$work/reg.log")"
"$wineserver" -w
start_windows_program at-192-dpi
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 1710 ] && ((HEIGHT >= 800)) || fail "at 192 DPI the window inside is ${WIDTH}x$HEIGHT"
((X >= 0 && Y >= 0 && X + WIDTH <= 1920 && Y + HEIGHT <= 1080 && X < 600 && Y < 340)) ||
  fail "at 192 DPI the window inside is at $X,$Y, not moved just into the screen"
wait_until "the window at 192 DPI alone" only_window_shown
"$grab" "${screenshot%.png}-192dpi.png" 0 0 1920 1080 || fail "no screenshot at 192 DPI"
quit_through_menu "the run at 192 DPI"

# At 192 DPI on a 1366 × 768 screen the window does not fit even moved: it
# is drawn at the largest DPI at which it fits, everything in proportion,
# under the menu bar of the screen's DPI. The farthest key works and the
# history tells it.
"$wineserver" -w
kill "$xvfb_pid" 2>/dev/null
wait "$xvfb_pid" 2>/dev/null
start_x_server "$work" 1366x768
mkdir "$work/small"
cd "$work/small" || fail "no working folder"
start_windows_program at-192-dpi-on-1366x768
eval "$(xdotool getwindowgeometry --shell "$window")"
window_dpi_from_width "$WIDTH" || fail "at 192 DPI on 1366x768 the window inside is ${WIDTH}x$HEIGHT"
((dpi >= 96 && dpi < 192)) || fail "at 192 DPI on 1366x768 the window is drawn at $dpi DPI"
((X >= 0 && Y >= 0 && X + WIDTH <= 1366 && Y + HEIGHT <= 768)) ||
  fail "at 192 DPI on 1366x768 the window inside at $X,$Y is not whole on the screen"
expect_farthest_key_works $((HEIGHT - $(at_dpi 396)))
"$grab" "${screenshot%.png}-192dpi-1366x768.png" 0 0 1366 768 ||
  fail "no screenshot at 192 DPI on 1366x768"
quit_through_menu "the run at 192 DPI on 1366x768"

echo "PASS: screenshot in $screenshot"
