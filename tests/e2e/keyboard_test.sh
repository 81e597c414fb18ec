#!/bin/bash
# The real program on its own X server, worked with the keyboard alone, keys
# pressed by their keycodes as fingers press them: a computation on every
# page, Shift forms, a hyperbolic function and its inverse, memory store and
# recall, the copy key (which shows each result on the clipboard), page
# changes, F3, the decimals changed through the menu bar (F10), the keys
# window opened (F1) and closed (Esc). Once with the US layout, once with the
# layouts us,ru and the Russian group chosen, where the S key types "ы" and
# is still sin. The screen is 1024 × 768, the smallest the window fits on.
#
# usage: keyboard_test.sh UNDRACALC PRESS_X_KEYS
# Exit status 77 (skipped) when Xvfb, xdotool, xclip or setxkbmap is not
# installed.
set -u

program=$1
press_keys=$2

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
require_tools Xvfb xdotool xclip setxkbmap
make_work_folder

# X11 keycodes (evdev's numbers plus 8): the same keys in every layout.
readonly esc=9 tab=23 enter=36 ctrl=37 shift=50 alt=64 f1=67 f3=69 f4=70 f10=76
readonly right=114 down=116 kp_plus=86 kp_minus=82
readonly key_1=10 key_2=11 key_3=12 key_4=13 key_5=14 key_9=18 key_0=19
readonly key_q=24 key_r=27 key_o=32 key_p=33 key_s=39 key_c=54 key_m=58
readonly space=65

press() { "$press_keys" "$@" || fail "$layout: the keys could not be pressed"; }

# The copy key (Ctrl+C, no text selected) puts the display on the clipboard;
# $2 says what was computed.
expect_display() {
  press "$ctrl+$key_c"
  eventually clipboard_is "$1" || fail "$layout: $2 shows '$(clipboard)', expected $1"
}

# The program in a fresh folder named after the layout; the layout is set
# once the program is connected (an X server with no client left resets its
# keyboard).
start_program() {
  mkdir "$work/$layout"
  cd "$work/$layout" || fail "no working folder"
  "$program" >"$work/$layout.log" 2>&1 &
  app_pid=$!
  eventually calculator_shown ||
    fail "$layout: the calculator's window did not appear within $wait_seconds s" \
         "(the program $(program_ended && echo ended || echo runs)," \
         "the X server $(kill -0 "$xvfb_pid" 2>/dev/null && echo runs || echo ended);" \
         "the program said: $(head -c 500 "$work/$layout.log"))"
  xdotool windowfocus --sync "$window"
  if [ "$layout" = ru ]; then
    setxkbmap -layout us,ru || fail "setxkbmap us,ru failed"
    press group=2
    # The point is on the key of "/" in the Russian layout, which types "."
    # (in the US layout that key divides: 0.5 would not read as 0.5, so the
    # first result also shows that the Russian group is the one in use)
    point=61
  else
    setxkbmap -layout us || fail "setxkbmap us failed"
    press group=1
    point=60
  fi
}

work_the_calculator() {
  # Геометрия: sin 0.5 by S, its inverse by Shift+S; ch by Ctrl+O, its
  # inverse by Ctrl+Shift+O.
  press "$key_0" "$point" "$key_5" "$key_s"
  expect_display 0.4794 "S after 0.5"
  press "$shift+$key_s"
  expect_display 0.5000 "Shift+S"
  press "$ctrl+$key_o"
  expect_display 1.1276 "Ctrl+O"
  press "$ctrl+$shift+$key_o"
  expect_display 0.5000 "Ctrl+Shift+O"
  # Memory: Ctrl+M stores, Esc resets, Ctrl+R recalls.
  press "$ctrl+$key_m" "$esc"
  expect_display 0 "Esc"
  press "$ctrl+$key_r"
  expect_display 0.5000 "Ctrl+R"
  # Алгебра (Alt+2): 9 x² by Q, √ by Shift+2.
  press "$alt+$key_2" "$esc" "$key_9" "$key_q"
  expect_display 81.0000 "9 Q"
  press "$shift+$key_2"
  expect_display 9.0000 "Shift+2"
  # Постоянные (Ctrl+Tab): π by P.
  press "$ctrl+$tab" "$key_p"
  expect_display 3.1415926535897932 "P"
  # Degrees by F3: sin 90°; radians again by F4.
  press "$f3" "$esc" "$key_9" "$key_0" "$key_s"
  expect_display 1.0000 "F3, 90 S"
  press "$f4"
  # The keypad's characters: 12 + 3 Enter, which gives "=" the focus.
  press "$esc" "$key_1" "$key_2" "$kp_plus" "$key_3" "$enter"
  expect_display 15.0000 "12+3 Enter"
  # Прогрессии (Alt+4): Tab from "=" reaches the page's stops, the spin
  # edit n of the geometric progression first; a1 = 2, d = 3 typed into
  # their edits; seven more stops to the key aₙ, pressed by Space (n = 2).
  press "$alt+$key_4" "$tab" "$tab" "$key_2" "$tab" "$key_3"
  press "$tab" "$tab" "$tab" "$tab" "$tab" "$tab" "$tab" "$space"
  expect_display 5.0000 "a1 = 2, d = 3, aₙ by Space"
  # Уравнения (Alt+5), from "=" again: x² − 3x + 2 = 0 typed into a, b, c;
  # Enter in c solves it.
  press "$enter" "$alt+$key_5" "$tab" "$tab" "$tab" "$tab" "$key_1" "$tab" "$kp_minus" "$key_3"
  press "$tab" "$key_2" "$enter"
  expect_display 2.0000 "x² − 3x + 2 = 0 solved by Enter"
  # Back to Геометрия, which takes the focus from the edit c with its page.
  press "$alt+$key_1"
  # The keys window: F1 opens it, Esc closes it, the calculator goes on.
  press "$f1"
  eventually keys_window_shown || fail "$layout: F1 opened no keys window"
  press "$esc"
  eventually keys_window_closed || fail "$layout: Esc left the keys window open"
  xdotool windowfocus --sync "$window"
  # The menu bar by F10: Программа opens; right to Параметры, right into
  # Кол-во десятичных знаков, down to 7, Enter. A menu takes the keys only
  # once it is shown; the calculator takes them again once the menus are gone.
  opening "$layout: the menu Программа by F10" press "$f10"
  opening "$layout: the menu Параметры" press "$right"
  opening "$layout: the menu Кол-во десятичных знаков" press "$right"
  press "$down" "$down" "$down" "$down" "$down" "$down" "$enter"
  expect_seven_decimals_saved
  wait_until "$layout: the window without its menus" only_window_shown
  press "$esc" "$key_1" "$key_2" "$kp_plus" "$key_3" "$enter"
  expect_display 15.0000000 "12+3 with 7 decimals"
}

start_x_server "$work" 1024x768
for layout in us ru; do
  start_program
  work_the_calculator
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null
  app_pid=
done
echo "The calculator worked from the keyboard alone, with the US and the Russian layout"
