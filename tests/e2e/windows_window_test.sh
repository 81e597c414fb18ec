#!/bin/bash
# The real Windows program under wine on its own X server, worked with real
# key presses and mouse clicks: 12+3 and Enter, the copy key, the decimals
# menu by the keyboard, *2 and Enter, the history, Exit; the clipboard, the
# history and the bytes of settings.dat are checked, and a picture of the
# window is saved.
#
# usage: windows_window_test.sh UNDRACALC_EXE GRAB_X_SCREEN SCREENSHOT.png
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
start_x_server "$work"
fresh_wine_prefix "$work/prefix"

# The program in a fresh folder: it creates settings.dat there.
mkdir "$work/run"
cd "$work/run" || fail "no working folder"
"$wine" "$program" >"$work/app.log" 2>&1 &
app_pid=$!
# Searched again and again: a window that wine shows and takes away at once
# makes one search fail.
window=
for _ in $(seq 600); do
  window=$(xdotool search --onlyvisible --name 'УндраКалькулятор' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "the window did not appear: $(cat "$work/app.log")"
xdotool windowfocus --sync "$window"

# With no window manager wine shows no frame: the X window is the inside of
# the window, menu bar included, 855 × 415, just inside the frame that
# stands at 300, 150.
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH,$HEIGHT" = "855,415" ] || fail "window inside ${WIDTH}x$HEIGHT, expected 855x415"
((X >= 300 && X <= 310 && Y >= 150 && Y <= 190)) ||
  fail "window inside at $X,$Y, expected just inside a frame at 300,150"

add_and_copy

# Параметры > Кол-во десятичных знаков > 7 through the real menu, by the
# keyboard: F10 opens the menu bar on Программа.
xdotool key F10
sleep 0.3
xdotool key Right
sleep 0.3
xdotool key Down
sleep 0.3
xdotool key Right
sleep 0.3
for _ in 1 2 3 4 5 6; do
  xdotool key Down
  sleep 0.05
done
xdotool key Return
expect_seven_decimals_saved

# The copy key still has the focus: Enter is "=" alone and does not press it
# again.
times_two
sleep 0.5
clipboard_is '15.0000' || fail "Enter pressed the focused copy key as well"

# A picture of the window, frame left out, with the mouse off the keys so
# that no hint covers them.
xdotool mousemove --window "$window" 300 405
sleep 0.5
"$grab" "$screenshot" "$X" "$Y" "$WIDTH" "$HEIGHT" || fail "no screenshot"

expect_history

# Программа > Выход ends the program; nothing more is written.
xdotool key F10
sleep 0.3
xdotool key Down
sleep 0.3
xdotool key Return
expect_normal_exit "the first run"
settings_are "$seven_decimals" || fail "settings.dat changed at exit"

echo "PASS: screenshot in $screenshot"
