#!/bin/bash
# The real Windows program under wine on its own X server, worked with the
# keyboard alone: a computation on every page, Shift's forms, a hyperbolic
# function and its inverse, the memory stored and recalled, the copy key,
# pages changed by Alt+digit and Ctrl+Tab, the unit by F3, the decimals
# through the menu bar opened by Alt, the keys window opened by F1 and closed
# by Esc. The same work is done again in a fresh run with the mouse on the
# same keys and menu items: the history, the clipboard and settings.dat must
# be the same.
#
# usage: windows_keyboard_test.sh UNDRACALC_EXE
# Exit status 77 (skipped) when Xvfb, xdotool, xclip or wine is missing.
set -u

program=$(realpath "$1")

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
require_tools Xvfb xdotool xclip "$wine"
make_work_folder
start_x_server "$work" 1920x1080
fresh_wine_prefix "$work/prefix"

# --- Places in the window, 855 × 415 inside (common.sh), of the keys and
# menu items the mouse uses. The pages' area starts at 4, 117.
page_key() { click $((4 + $1)) $((117 + $2)); }
keypad_key() { click $((450 + $1 + 17)) $((client_top + 72 + $2 + 17)); }
tab() { click "$1" 103; }
# The menu bar's item at $1, $2 clicked, then the items at the following
# pairs, each in the menu the one before opened; the last one is chosen. A
# click reaches a menu only once it is shown, and the window again once the
# menus are gone.
menu_items() {
  local before
  before=$(shown_windows)
  while (($# > 2)); do
    opening "the menu opened at $1, $2" click "$1" "$2"
    shift 2
  done
  click "$1" "$2"
  wait_until "the window without the menu of $1, $2" no_window_since "$before"
}

# The history, copied from the memo (the mouse only reads); $1 says which run
# this is.
copy_history() {
  mark_clipboard
  click "$memo_x" "$memo_y"
  xdotool key ctrl+a ctrl+c
  wait_until "$1: the history on the clipboard" copied_since_mark
}

by_keyboard() {
  # Geometry: 30 in degrees (F3), sin, then arcsin by Shift+S.
  type_keys '30'
  xdotool key F3 s shift+s
  # 1, sh by Ctrl+S, and its inverse by Ctrl+Shift+S.
  type_keys '1'
  xdotool key ctrl+s ctrl+shift+s
  # Stored by Ctrl+M, reset by Esc, recalled by Ctrl+R.
  xdotool key ctrl+m Escape ctrl+r
  # Algebra by Alt+2: the square. Constants by Ctrl+Tab: pi times 2.
  xdotool key alt+2 q ctrl+Tab p
  type_keys '*2'
  xdotool key Return
  # Progressions by Alt+4: a1 = 2, d = 3, the second term by Tab to its key
  # and Space.
  xdotool key alt+4 Tab Tab
  type_keys '2'
  xdotool key Tab
  type_keys '3'
  xdotool key Tab Tab Tab Tab Tab Tab Tab space
  # Equations by Alt+5: 1, -3 and 2 into a, b and c by Tab; Enter solves.
  xdotool key alt+5 Tab Tab Tab Tab
  type_keys '1'
  xdotool key Tab minus
  type_keys '3'
  xdotool key Tab
  type_keys '2'
  xdotool key Return
  # The copy key, nothing being selected.
  xdotool key ctrl+c
  # 7 decimals through the menu bar: Alt pressed and released, then arrows.
  # A menu takes the keys only once it is shown.
  xdotool key alt Right
  opening "by_keyboard: the menu Параметры" xdotool key Down
  opening "by_keyboard: the menu Кол-во десятичных знаков" xdotool key Right
  xdotool key Down Down Down Down Down Down Return
  # The keys window, opened and closed.
  xdotool key F1
  eventually keys_window_shown || fail "F1 opened no keys window"
  xdotool key Escape
  eventually keys_window_closed || fail "Esc left the keys window open"
}

by_mouse() {
  keypad_key 110 210 # 3
  keypad_key 10 260  # 0
  # Параметры > Ед. изм. углов > Градус(Deg)
  menu_items 118 9 150 47 330 64
  page_key $((10 + 22)) $((10 + 17)) # sin
  keypad_key 10 60                   # Shift
  page_key $((10 + 22)) $((10 + 17)) # sin
  keypad_key 10 210                  # 1
  page_key $((65 + 22)) $((10 + 17)) # sh
  keypad_key 10 60                   # Shift
  page_key $((65 + 22)) $((10 + 17)) # sh
  keypad_key 60 10                   # the memory key, left: store
  keypad_key 160 10                  # reset
  xdotool mousemove --window "$window" $((450 + 60 + 17)) $((client_top + 72 + 10 + 17)) click 3
  tab 127                            # Алгебра
  page_key $((10 + 22)) $((10 + 17)) # x²
  tab 210                            # Постоянные
  page_key $((10 + 17)) $((10 + 17)) # pi
  keypad_key 160 60                   # *
  keypad_key 60 210                   # 2
  keypad_key 160 210                  # =
  tab 308                            # Прогрессии
  page_key $((12 + 70)) $((40 + 13))
  type_keys '2'
  page_key $((200 + 70)) $((40 + 13))
  type_keys '3'
  page_key $((305 + 15)) $((80 + 15)) # An
  tab 400                             # Уравнения
  page_key $((10 + 35)) $((40 + 13))
  type_keys '1'
  page_key $((125 + 35)) $((40 + 13))
  xdotool key minus
  type_keys '3'
  page_key $((240 + 35)) $((40 + 13))
  type_keys '2'
  page_key $((396 + 13)) $((40 + 13)) # solve
  click "$copy_key_x" "$copy_key_y"
  # Параметры > Кол-во десятичных знаков > 7
  menu_items 118 9 150 30 298 $((30 + 6 * 17))
}

# Whether settings.dat holds 7 decimals: the decimals' record comes first,
# then the angle unit's.
settings_bytes() { od -An -tx1 -v settings.dat 2>/dev/null | tr -d ' \n'; }
seven_decimals_saved() {
  local bytes
  bytes=$(settings_bytes)
  [ "${bytes:0:32}" = "${seven_decimals:0:32}" ]
}

# One run in a fresh folder: the work, then what it left, each waited for:
# the copy key's text on the clipboard, the history and 7 decimals saved.
run() {
  mkdir "$work/$1"
  cd "$work/$1" || fail "no folder for $1"
  mark_clipboard
  start_windows_program "$1"
  "$1"
  wait_until "$1: the copy key's text on the clipboard" copied_since_mark
  clipboard >"$work/$1.clipboard"
  copy_history "$1"
  clipboard >"$work/$1.history"
  eventually seven_decimals_saved ||
    fail "settings.dat after $1 holds no 7 decimals: $(settings_bytes)"
  settings_bytes >"$work/$1.settings"
  kill "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null
  app_pid=
}

run by_keyboard
run by_mouse

echo "history by the keyboard:"
cat "$work/by_keyboard.history"
echo
# Each function, the memory and both problems wrote their line.
for line in 'арксинус' 'гиперболический арксинус' 'взято из памяти' 'квадратичная степень' \
            '3.1416 умножить на 2.0000 = 6.2832' 'прогрессия' 'уравнение'; do
  grep -q "$line" "$work/by_keyboard.history" || fail "no line of '$line' in the history"
done
cmp -s "$work/by_keyboard.history" "$work/by_mouse.history" ||
  fail "the histories differ: $(diff "$work/by_keyboard.history" "$work/by_mouse.history")"
cmp -s "$work/by_keyboard.clipboard" "$work/by_mouse.clipboard" ||
  fail "the copy key copied '$(cat "$work/by_keyboard.clipboard")' by the keyboard," \
       "'$(cat "$work/by_mouse.clipboard")' by the mouse"
cmp -s "$work/by_keyboard.settings" "$work/by_mouse.settings" ||
  fail "settings.dat differs: $(cat "$work/by_keyboard.settings") and $(cat "$work/by_mouse.settings")"
echo "PASS: the keyboard alone did what the mouse does"
