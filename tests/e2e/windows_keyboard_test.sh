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

key() {
  xdotool key "$@"
  sleep 0.3
}

# --- Places in the window, 855 × 415 inside (common.sh), of the keys and
# menu items the mouse uses. The pages' area starts at 4, 117.
page_key() { click $((4 + $1)) $((117 + $2)); }
keypad_key() { click $((450 + $1 + 17)) $((client_top + 72 + $2 + 17)); }
tab() { click "$1" 103; }
menu_item() {
  click "$1" "$2"
  sleep 0.4
}

# The history, read from the memo (the mouse only reads).
history_text() {
  click "$memo_x" "$memo_y"
  xdotool key ctrl+a ctrl+c
  sleep 0.3
  clipboard
}

by_keyboard() {
  # Geometry: 30 in degrees (F3), sin, then arcsin by Shift+S.
  type_keys '30'
  key F3
  key s
  key shift+s
  # 1, sh by Ctrl+S, and its inverse by Ctrl+Shift+S.
  type_keys '1'
  key ctrl+s
  key ctrl+shift+s
  # Stored by Ctrl+M, reset by Esc, recalled by Ctrl+R.
  key ctrl+m
  key Escape
  key ctrl+r
  # Algebra by Alt+2: the square. Constants by Ctrl+Tab: pi times 2.
  key alt+2
  key q
  key ctrl+Tab
  key p
  type_keys '*2'
  key Return
  # Progressions by Alt+4: a1 = 2, d = 3, the second term by Tab to its key
  # and Space.
  key alt+4
  key Tab Tab
  type_keys '2'
  key Tab
  type_keys '3'
  for _ in 1 2 3 4 5 6 7; do key Tab; done
  key space
  # Equations by Alt+5: 1, -3 and 2 into a, b and c by Tab; Enter solves.
  key alt+5
  key Tab Tab Tab Tab
  type_keys '1'
  key Tab
  key minus
  type_keys '3'
  key Tab
  type_keys '2'
  key Return
  # The copy key, nothing being selected.
  key ctrl+c
  # 7 decimals through the menu bar: Alt pressed and released, then arrows.
  key alt
  key Right Down Right
  for _ in 1 2 3 4 5 6; do key Down; done
  key Return
  # The keys window, opened and closed.
  key F1
  retry 50 xdotool search --onlyvisible --name '^Клавиши$' >/dev/null ||
    fail "F1 opened no keys window"
  key Escape
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Клавиши$' >/dev/null 2>&1 || break
    sleep 0.1
  done
  xdotool search --onlyvisible --name '^Клавиши$' >/dev/null 2>&1 &&
    fail "Esc left the keys window open"
}

by_mouse() {
  keypad_key 110 210 # 3
  keypad_key 10 260  # 0
  menu_item 118 9    # Параметры
  menu_item 150 47   # Ед. изм. углов
  menu_item 330 64   # Градус(Deg)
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
  sleep 0.3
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
  key minus
  type_keys '3'
  page_key $((240 + 35)) $((40 + 13))
  type_keys '2'
  page_key $((396 + 13)) $((40 + 13)) # solve
  click "$copy_key_x" "$copy_key_y"
  sleep 0.3
  menu_item 118 9                          # Параметры
  menu_item 150 30                         # Кол-во десятичных знаков
  menu_item 298 $((30 + 6 * 17))           # 7
}

# One run in a fresh folder: the work, then what it left.
run() {
  mkdir "$work/$1"
  cd "$work/$1" || fail "no folder for $1"
  start_windows_program "$1"
  "$1"
  sleep 0.5
  clipboard >"$work/$1.clipboard"
  history_text >"$work/$1.history"
  od -An -tx1 -v settings.dat | tr -d ' \n' >"$work/$1.settings"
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
# The decimals' record comes first, then the angle unit's.
keyboard_settings=$(cat "$work/by_keyboard.settings")
[ "${keyboard_settings:0:32}" = "${seven_decimals:0:32}" ] ||
  fail "settings.dat after the keyboard holds no 7 decimals: $keyboard_settings"
cmp -s "$work/by_keyboard.settings" "$work/by_mouse.settings" ||
  fail "settings.dat differs: $(cat "$work/by_keyboard.settings") and $(cat "$work/by_mouse.settings")"
echo "PASS: the keyboard alone did what the mouse does"
