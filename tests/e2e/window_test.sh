#!/bin/bash
# The real program on its own X server, worked with real key presses and
# mouse clicks: 12+3 and Enter, the copy key, the decimals menu, *2 and Enter,
# Exit; the clipboard, the history and the bytes of settings.dat are checked,
# and a picture of the window is saved for the README. Then a start under a
# file-size limit of 0, whose failed writes are reported, not fatal.
#
# usage: window_test.sh UNDRACALC GRAB_SCREEN SCREENSHOT.png
# Exit status 77 (skipped) when Xvfb, xdotool or xclip is not installed.
set -u

program=$1
grab=$2
screenshot=$3

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
require_tools Xvfb xdotool xclip
make_work_folder

# The program in a fresh folder $1, where it creates settings.dat; its
# window, focused, is then in $window.
start_program() {
  mkdir "$work/$1"
  cd "$work/$1" || fail "no working folder"
  "$program" >"$work/$1.log" 2>&1 &
  app_pid=$!
  wait_until "$1: the calculator's window" calculator_shown
  xdotool windowfocus --sync "$window"
}

start_x_server "$work" 1280x1024
start_program run

# With no window manager the window stands where the calculator puts it.
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X,$Y,$WIDTH,$HEIGHT" = "300,150,855,415" ] ||
  fail "window at $X,$Y size ${WIDTH}x$HEIGHT, expected 300,150 855x415"

# Параметры > Кол-во десятичных знаков > N, through the real menu: the first
# menu opened by a click, then the keyboard. A menu takes the keys only once
# it is shown.
choose_decimals() {
  local i
  opening "the menu Программа" click 30 "$menu_bar_y"
  opening "the menu Параметры" xdotool key Right
  opening "the menu Кол-во десятичных знаков" xdotool key Right
  for ((i = 1; i < $1; i++)); do xdotool key Down; done
  xdotool key Return
}

add_and_copy
choose_decimals 7
expect_seven_decimals_saved
times_two

# The README's picture of the window, its menus closed.
wait_until "the window without its menus" only_window_shown
"$grab" "$screenshot" "$X" "$Y" "$WIDTH" "$HEIGHT" || fail "no screenshot"

expect_history

# Программа > Выход ends the program, which must end normally; $1 says
# which run this is.
quit_through_menu() {
  opening "the menu Программа" click 30 "$menu_bar_y"
  xdotool key Down Return
  expect_normal_exit "$1"
}

# Nothing more is written at exit.
quit_through_menu "first run"
settings_are "$seven_decimals" || fail "settings.dat changed at exit"

# Under a file-size limit of 0 the first start can write nothing of
# settings.dat. The kernel's SIGXFSZ would end the program; ignored, the failed
# write shows the settings message before the window and leaves no file, so
# choosing the decimals shows it too. The program goes on and ends normally.
mkdir "$work/limited"
cd "$work/limited" || fail "no working folder"
(ulimit -f 0 && exec "$program") >"$work/limited.log" 2>&1 &
app_pid=$!
visible_windows() { xdotool search --onlyvisible --name 'УндраКалькулятор' 2>/dev/null; }
# Whether the only visible window of the program is not the calculator's (a
# message) or is it (the message closed); that window is then in $found.
shows() {
  local want=$1 id size
  kill -0 "$app_pid" 2>/dev/null || {
    wait "$app_pid"
    fail "under 'ulimit -f 0' the program ended with status $? ($(head -c 300 "$work/limited.log"))"
  }
  id=$(visible_windows | tail -n 1)
  [ -n "$id" ] || return 1
  eval "$(xdotool getwindowgeometry --shell "$id")"
  size="${WIDTH}x$HEIGHT"
  [[ ($want == message && $size != 855x415) || ($want == window && $size == 855x415) ]] || return 1
  found=$id
}
wait_for() { wait_until "under 'ulimit -f 0' the $1" shows "$1"; }
close_message() {
  xdotool windowfocus --sync "$1"
  xdotool key Return
}
wait_for message
close_message "$found"
wait_for window
window=$found
xdotool windowfocus --sync "$window"
# Параметры > Кол-во десятичных знаков > 2 saves, and fails to.
choose_decimals 2
wait_for message
close_message "$found"
wait_for window
[ -z "$(ls -A)" ] || fail "under 'ulimit -f 0' the folder holds: $(ls -A)"
quit_through_menu "under 'ulimit -f 0'"

# On a 1024 × 768 screen the window does not fit at 300, 150: it stands as
# far left as its width needs, at its own height. A key clicked twice 100 ms
# apart counts twice. A picture of the whole screen shows it.
kill "$xvfb_pid" 2>/dev/null
wait "$xvfb_pid" 2>/dev/null
start_x_server "$work" 1024x768
start_program small
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X,$Y,$WIDTH,$HEIGHT" = "169,150,855,415" ] ||
  fail "on 1024x768 the window is at $X,$Y size ${WIDTH}x$HEIGHT, expected 169,150 855x415"
expect_double_click_counts_twice
"$grab" "${screenshot%.png}-1024x768.png" 0 0 1024 768 || fail "no screenshot of the small screen"
quit_through_menu "on the small screen"

# On an 800 × 600 screen the window, 855 pixels wide, does not fit even
# moved: it is drawn at the largest scale at which it fits, 89/96 of its
# size, 793 × 385. The farthest key works and the history tells it.
kill "$xvfb_pid" 2>/dev/null
wait "$xvfb_pid" 2>/dev/null
start_x_server "$work" 800x600
start_program tiny
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH,$HEIGHT" = "793,385" ] ||
  fail "on 800x600 the window is ${WIDTH}x$HEIGHT, expected 793x385"
((X >= 0 && Y >= 0 && X + WIDTH <= 800 && Y + HEIGHT <= 600)) ||
  fail "on 800x600 the window at $X,$Y is not whole on the screen"
window_dpi_from_width "$WIDTH" || fail "no DPI gives the width $WIDTH"
expect_farthest_key_works "$(at_dpi 19)"
"$grab" "${screenshot%.png}-800x600.png" 0 0 800 600 || fail "no screenshot of the 800x600 screen"
quit_through_menu "on the 800x600 screen"

# At Qt's scale factor 2 a 1280 × 1024 screen holds 640 × 512 of the
# window's pixels: it is drawn at 71/96 of its size, 632 × 307, twice that in
# the screen's pixels. The farthest key works there too.
kill "$xvfb_pid" 2>/dev/null
wait "$xvfb_pid" 2>/dev/null
start_x_server "$work" 1280x1024
QT_SCALE_FACTOR=2 start_program scaled
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH,$HEIGHT" = "1264,614" ] ||
  fail "at scale factor 2 the window is ${WIDTH}x$HEIGHT, expected 1264x614"
dpi=$((71 * 2))
expect_farthest_key_works "$(at_dpi 19)"
quit_through_menu "at scale factor 2"

echo "PASS: screenshot in $screenshot"
