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

for tool in Xvfb xdotool xclip; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# An X server of the given screen size on a display number of its own
# choosing, which it writes to the file behind descriptor 3 once it is ready.
start_x_server() {
  local size=$1 displayfile=$work/display-$1
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$displayfile" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  display_ready() { grep -q '^[0-9][0-9]*$' "$displayfile"; }
  retry 100 display_ready || fail "no X server could be started: $(tail -n 3 "$work/xvfb.log")"
  export DISPLAY=":$(cat "$displayfile")"
}

# The program in a fresh folder $1, where it creates settings.dat; its
# window, focused, is then in $window.
start_program() {
  mkdir "$work/$1"
  cd "$work/$1" || fail "no working folder"
  "$program" >"$work/$1.log" 2>&1 &
  app_pid=$!
  window=$(timeout 20 xdotool search --sync --name 'УндраКалькулятор' | head -n 1)
  [ -n "$window" ] || fail "$1: the window did not appear"
  xdotool windowfocus --sync "$window"
}

start_x_server 1280x1024
start_program run

# With no window manager the window stands where the calculator puts it.
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X,$Y,$WIDTH,$HEIGHT" = "300,150,855,415" ] ||
  fail "window at $X,$Y size ${WIDTH}x$HEIGHT, expected 300,150 855x415"

# Places inside the window: the client area begins under the 19-pixel menu.
click() { xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"; }
clipboard_is() { [ "$(xclip -o -selection clipboard)" = "$1" ]; }
menu_bar_y=9
client_top=19
copy_key_x=$((618 + 15))
copy_key_y=$((client_top + 32 + 15))
memo_x=$((656 + 100))
memo_y=$((client_top + 150))

# 12 + 3 = from the keyboard.
xdotool type --delay 40 '12+3'
xdotool key Return

# The copy key puts the display on the clipboard.
click "$copy_key_x" "$copy_key_y"
retry 50 clipboard_is '15.0000' ||
  fail "clipboard holds '$(xclip -o -selection clipboard 2>/dev/null)', expected 15.0000"

# Параметры > Кол-во десятичных знаков > 7, through the real menu: the first
# menu opened by a click, then the keyboard.
click 30 "$menu_bar_y"
sleep 0.3
xdotool key Right
sleep 0.3
xdotool key Right
sleep 0.3
for _ in 1 2 3 4 5 6; do xdotool key Down; done
xdotool key Return

seven_decimals=00000000000000000000000000001c40000000000000f03f
retry 50 settings_are "$seven_decimals" ||
  fail "settings.dat holds $(od -An -tx1 -v settings.dat | tr -d ' \n')"

# The result times 2, now written with 7 decimals.
xdotool type --delay 40 '*2'
xdotool key Return

# The README's picture of the window.
sleep 0.3
"$grab" "$screenshot" "$X" "$Y" "$WIDTH" "$HEIGHT" || fail "no screenshot"

# The history, copied from the memo: its start lines and both computations.
click "$memo_x" "$memo_y"
xdotool key ctrl+a ctrl+c
expected_history=$'Здесь буду отображены \nоперации вычислений\n12.0000 плюс 3.0000 = 15.0000'
expected_history+=$'\n15.0000000 умножить на 2.0000000 = 30.0000000'
retry 50 clipboard_is "$expected_history" ||
  fail "history reads '$(xclip -o -selection clipboard 2>/dev/null)'"

# Программа > Выход ends the program, which must end normally; $1 says
# which run this is.
quit_through_menu() {
  click 30 "$menu_bar_y"
  sleep 0.3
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
# Waits until the only visible window of the program is not the calculator's
# (a message) or is it (the message closed); that window is then in $found.
wait_for() {
  local want=$1 id size
  for _ in $(seq 200); do
    kill -0 "$app_pid" 2>/dev/null || {
      wait "$app_pid"
      fail "under 'ulimit -f 0' the program ended with status $? ($(head -c 300 "$work/limited.log"))"
    }
    id=$(visible_windows | tail -n 1)
    if [ -n "$id" ]; then
      eval "$(xdotool getwindowgeometry --shell "$id")"
      size="${WIDTH}x$HEIGHT"
      if [[ ($want == message && $size != 855x415) || ($want == window && $size == 855x415) ]]; then
        found=$id
        return
      fi
    fi
    sleep 0.1
  done
  fail "under 'ulimit -f 0' no $want appeared"
}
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
click 30 "$menu_bar_y"
sleep 0.3
xdotool key Right
sleep 0.3
xdotool key Right
sleep 0.3
xdotool key Down Return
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
start_x_server 1024x768
start_program small
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X,$Y,$WIDTH,$HEIGHT" = "169,150,855,415" ] ||
  fail "on 1024x768 the window is at $X,$Y size ${WIDTH}x$HEIGHT, expected 169,150 855x415"
seven_x=$((450 + 10 + 17))
seven_y=$((client_top + 72 + 110 + 17))
xdotool mousemove --window "$window" "$seven_x" "$seven_y" click --repeat 2 --delay 100 1
click "$copy_key_x" "$copy_key_y"
retry 50 clipboard_is '77' ||
  fail "7 clicked twice 100 ms apart shows '$(xclip -o -selection clipboard 2>/dev/null)'"
"$grab" "${screenshot%.png}-1024x768.png" 0 0 1024 768 || fail "no screenshot of the small screen"
quit_through_menu "on the small screen"

echo "PASS: screenshot in $screenshot"
