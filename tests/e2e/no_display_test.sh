#!/bin/bash
# Started where no display is named, the program says which variable is
# missing, in its own words, and ends with status 1, before it makes
# anything: Qt's own message would advise reinstalling it.
#
# usage: no_display_test.sh UNDRACALC
set -u
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
make_work_folder
cd "$work" || fail "no working folder"

# Runs the program with the variables given (as env takes them) and no
# others naming a display; it must end at once with status 1 and the two
# lines given.
expect_no_display() {
  local russian=$1 english=$2 status=0
  shift 2
  timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" \
    >out 2>err || status=$?
  [ "$status" = 1 ] || fail "$*: status $status, expected 1: $(cat err)"
  [ "$(cat err)" = "$(printf 'undracalc: нет дисплея: %s\nundracalc: no display: %s' \
                       "$russian" "$english")" ] || fail "$*: the program said: $(cat err)"
  [ -z "$(ls -A | grep -v '^out$\|^err$')" ] || fail "$*: the program made $(ls -A)"
}

expect_no_display "не задана ни переменная DISPLAY, ни WAYLAND_DISPLAY" \
                  "neither DISPLAY nor WAYLAND_DISPLAY is set"
expect_no_display "не задана ни переменная DISPLAY, ни WAYLAND_DISPLAY" \
                  "neither DISPLAY nor WAYLAND_DISPLAY is set" DISPLAY= WAYLAND_DISPLAY=
expect_no_display "не задана переменная DISPLAY" "DISPLAY is not set" QT_QPA_PLATFORM=xcb \
                  WAYLAND_DISPLAY=wayland-0
# A display named that no server answers: Qt warns, and the program ends
# with its own message.
status=0
timeout 20 env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:987 "$program" >out 2>err ||
  status=$?
[ "$status" = 1 ] || fail "DISPLAY=:987: status $status, expected 1: $(cat err)"
grep -qxF "undracalc: нет дисплея: не удалось подключиться к DISPLAY=:987" err &&
  grep -qxF "undracalc: no display: cannot connect to DISPLAY=:987" err ||
  fail "DISPLAY=:987: the program said: $(cat err)"
grep -qi reinstall err && fail "DISPLAY=:987: Qt's advice to reinstall is still given: $(cat err)"

echo "without a display the program names what is missing and ends with status 1"
