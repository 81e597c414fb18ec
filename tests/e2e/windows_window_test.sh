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
# other tests share may hold it elsewhere. WINE names the wine loader (wine64
# by default).
# Exit status 77 (skipped) when Xvfb, xdotool, xclip or wine is missing.
set -u

program=$1
grab=$2
screenshot=$3
wine=${WINE:-}
if [ -z "$wine" ]; then
  for candidate in wine64 /usr/lib/wine/wine64 wine; do
    command -v "$candidate" >/dev/null && wine=$candidate && break
  done
fi

for tool in Xvfb xdotool xclip "$wine"; do
  if [ -z "$tool" ] || ! command -v "$tool" >/dev/null; then
    echo "skipped: ${tool:-wine} is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=
app_pid=
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX=$work/prefix
wineserver=$(dirname "$(command -v "$wine")")/wineserver
[ -x "$wineserver" ] || wineserver=wineserver

cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  "$wineserver" -k 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# An X server on the first free display number.
for number in $(seq 90 199); do
  [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] && continue
  Xvfb ":$number" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$number"
  if retry 50 xdotool getdisplaygeometry >/dev/null; then break; fi
  kill "$xvfb_pid" 2>/dev/null
  xvfb_pid=
done
[ -n "$xvfb_pid" ] || fail "no X server could be started"

# The fresh wine prefix, made before the program starts.
"$wine" wineboot --init >"$work/wineboot.log" 2>&1 || fail "wineboot failed: $(cat "$work/wineboot.log")"
"$wineserver" -w

# Starts the program; its window, focused, is then in $window. $1 says which
# run this is.
start_program() {
  "$wine" "$program" >"$work/$1.log" 2>&1 &
  app_pid=$!
  # Searched again and again: a window that wine shows and takes away at once
  # makes one search fail.
  window=
  for _ in $(seq 600); do
    window=$(xdotool search --onlyvisible --name 'УндраКалькулятор' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "$1: the window did not appear: $(cat "$work/$1.log")"
  xdotool windowfocus --sync "$window"
}
# The program in a fresh folder: it creates settings.dat there.
mkdir "$work/run"
cd "$work/run" || fail "no working folder"
start_program first-run

# With no window manager wine shows no frame: the X window is the inside of
# the window, menu bar included, 855 × 415, just inside the frame that
# stands at 300, 150.
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH,$HEIGHT" = "855,415" ] || fail "window inside ${WIDTH}x$HEIGHT, expected 855x415"
((X >= 300 && X <= 310 && Y >= 150 && Y <= 190)) ||
  fail "window inside at $X,$Y, expected just inside a frame at 300,150"

# Places inside the window: the client area begins under the 19-pixel menu.
click() { xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"; }
clipboard_is() { [ "$(xclip -o -selection clipboard)" = "$1" ]; }
client_top=19
copy_key_x=$((618 + 15))
copy_key_y=$((client_top + 32 + 15))
memo_x=$((656 + 100))
memo_y=$((client_top + 150))

# 12 + 3 = from the keyboard.
xdotool type --delay 60 '12+3'
xdotool key Return

# The copy key puts the display on the clipboard.
click "$copy_key_x" "$copy_key_y"
retry 50 clipboard_is '15.0000' ||
  fail "clipboard holds '$(xclip -o -selection clipboard 2>/dev/null)', expected 15.0000"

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

seven_decimals=00000000000000000000000000001c40000000000000f03f
retry 50 settings_are "$seven_decimals" ||
  fail "settings.dat holds $(od -An -tx1 -v settings.dat | tr -d ' \n')"

# The result times 2, now written with 7 decimals. The copy key still has
# the focus: Enter is "=" alone and does not press it again.
xdotool type --delay 60 '*2'
xdotool key Return
sleep 0.5
clipboard_is '15.0000' || fail "Enter pressed the focused copy key as well"

# A picture of the window, frame left out, with the mouse off the keys so
# that no hint covers them.
xdotool mousemove --window "$window" 300 405
sleep 0.5
"$grab" "$screenshot" "$X" "$Y" "$WIDTH" "$HEIGHT" || fail "no screenshot"

# The history, copied from the memo: its start lines and both computations.
click "$memo_x" "$memo_y"
xdotool key ctrl+a ctrl+c
expected_history=$'Здесь буду отображены \nоперации вычислений\n12.0000 плюс 3.0000 = 15.0000'
expected_history+=$'\n15.0000000 умножить на 2.0000000 = 30.0000000'
retry 50 clipboard_is "$expected_history" ||
  fail "history reads '$(xclip -o -selection clipboard 2>/dev/null | od -c | head -20)'"

# A key clicked twice 100 ms apart counts twice: the second click reaches
# the owner-drawn key as a double click.
seven_x=$((450 + 10 + 17))
seven_y=$((client_top + 72 + 110 + 17))
xdotool mousemove --window "$window" "$seven_x" "$seven_y" click --repeat 2 --delay 100 1
click "$copy_key_x" "$copy_key_y"
retry 50 clipboard_is '77' ||
  fail "7 clicked twice 100 ms apart shows '$(xclip -o -selection clipboard 2>/dev/null)'"

# Программа > Выход ends the program; nothing more is written.
quit_through_menu() {
  xdotool key F10
  sleep 0.3
  xdotool key Down
  sleep 0.3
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
start_program at-192-dpi
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 1710 ] && ((HEIGHT >= 800)) || fail "at 192 DPI the window inside is ${WIDTH}x$HEIGHT"
((X >= 0 && Y >= 0 && X + WIDTH <= 1920 && Y + HEIGHT <= 1080 && X < 600 && Y < 340)) ||
  fail "at 192 DPI the window inside is at $X,$Y, not moved just into the screen"
sleep 0.5
"$grab" "${screenshot%.png}-192dpi.png" 0 0 1920 1080 || fail "no screenshot at 192 DPI"
quit_through_menu "the run at 192 DPI"

echo "PASS: screenshot in $screenshot"
