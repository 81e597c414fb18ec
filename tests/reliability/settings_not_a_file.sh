#!/bin/bash
# A pipe, a device or a socket in place of settings.dat, itself or behind a
# link, is neither read nor written: the player (the Linux one, or the
# Windows one under wine) shows the settings message at start and at each
# save, works with the defaults and the choices made, and waits for nothing.
#
# usage: settings_not_a_file.sh WORK_FOLDER [EMULATOR] PLAYER
set -u
work=$1
shift
player=("$@")
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/common.sh"

scenario=$'MenuIMathExactness6Click\nMenuItemUnitofAngle2Click\nshow'
message='message: ошибка сохранения настроек'
expected="$message
$message
$message
display: 0
shift: off
decimals: (6) 6
unit: Deg Градус(Deg)"

make_socket() {
  python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$1"
}

# Plays the scenario in a fresh folder where $1 makes settings.dat, and
# checks that what was there is still there, of kind $2 (test's letter).
play_with() {
  local make=$1 kind=$2 status=0
  rm -rf "$work" && mkdir -p "$work" && cd "$work" || fail "no folder $work"
  eval "$make" || fail "could not make: $make"
  timeout 60 "${player[@]}" <<<"$scenario" >out 2>err || status=$?
  [ "$status" = 0 ] || fail "$make: the player ended with status $status: $(cat err)"
  [ "$(cat out)" = "$expected" ] || fail "$make: the player printed: $(cat out)"
  test "-$kind" settings.dat || fail "$make: settings.dat is no longer what it was"
  echo "ok: $make"
}

for make in "mkfifo settings.dat" "mkfifo pipe && ln -s pipe settings.dat" \
            "ln -s /dev/zero settings.dat" "ln -s /dev/null settings.dat"; do
  play_with "$make" "$([[ $make == ln* ]] && echo L || echo p)"
done
if command -v python3 >/dev/null; then
  play_with "make_socket settings.dat" S
  play_with "make_socket socket && ln -s socket settings.dat" L
fi
