# Shell steps the end-to-end tests share: the Linux window's, the Windows
# window's under wine and the Windows installer's. Sourced; app_pid names the
# program's process, window its window, xvfb_pid the X server.

fail() {
  echo "FAIL: $*"
  exit 1
}

# Skips the test (exit status 77) when a tool it needs is not installed.
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "skipped: $tool is not installed"
      exit 77
    fi
  done
}

# A scratch folder, $work, which goes at exit with the program, wine's
# server when wine ran, and the X server.
make_work_folder() {
  work=$(mktemp -d)
  xvfb_pid=
  app_pid=
  trap end_test EXIT
}
end_test() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "${wine_prefix_made:-}" ] && "$wineserver" -k 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}

# Runs a command every tenth of a second until it succeeds, at most N times.
retry() {
  local tries=$1 i
  shift
  for ((i = 0; i < tries; i++)); do
    "$@" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

# Runs COMMAND every tenth of a second until it succeeds, for at most
# $wait_seconds (120, or $UNDRACALC_WAIT_SECONDS); fails when it never did.
# Generous, so that a busy machine only makes a test slower.
#   eventually COMMAND... || fail "what is there instead"
wait_seconds=${UNDRACALC_WAIT_SECONDS:-120}
eventually() {
  local deadline=$((SECONDS + wait_seconds))
  until "$@" 2>/dev/null; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}
# Waits until COMMAND succeeds; fails the test, saying that WHAT did not
# appear, if it never does.
#   wait_until WHAT COMMAND...
wait_until() {
  local what=$1
  shift
  eventually "$@" || fail "$what did not appear within $wait_seconds s"
}

# The windows shown on the test's own X server (the program's, its menus,
# hints and messages), one id a line, sorted.
shown_windows() {
  local root
  root=$(xwininfo -root -int 2>/dev/null | awk '/Window id:/ { print $4 }')
  xdotool search --onlyvisible --maxdepth 1 --name '' 2>/dev/null | grep -vx "$root" | sort
}
# Whether a window is shown that was not among $1 (a list of shown_windows).
new_window_since() { [ -n "$(comm -13 <(echo "$1") <(shown_windows))" ]; }
# Runs COMMAND (a click or keys that open a menu or a message), then waits
# until a window shows that was not shown before it.
#   opening WHAT COMMAND...
opening() {
  local what=$1 before
  shift
  before=$(shown_windows)
  "$@"
  wait_until "$what" new_window_since "$before"
}
# Whether the calculator's window is shown; it is then in $window. Searched
# again and again: a window that wine shows and takes away at once makes one
# search fail.
calculator_shown() {
  window=$(xdotool search --onlyvisible --name '^УндраКалькулятор$' 2>/dev/null | head -n 1)
  [ -n "$window" ]
}
# Whether the program's one window is all that is shown: no menu, hint or
# message open.
only_window_shown() { [ "$(shown_windows)" = "$window" ]; }
# Whether no window is shown that was not among $1 (a list of
# shown_windows): the menus opened since are closed.
no_window_since() { ! new_window_since "$1"; }
# Whether the keys window (F1) is shown, or closed.
keys_window_shown() { xdotool search --onlyvisible --name '^Клавиши$' >/dev/null; }
keys_window_closed() { ! keys_window_shown; }

# Whether settings.dat in the current folder holds exactly these bytes (hex).
settings_are() {
  [ "$(od -An -tx1 -v settings.dat | tr -d ' \n')" = "$1" ]
}

# Waits for the program to end, which it must do with status 0; $1 says
# which run this is.
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
expect_normal_exit() {
  eventually program_ended || fail "$1: the program did not end after Выход"
  wait "$app_pid"
  local status=$?
  app_pid=
  [ "$status" -eq 0 ] || fail "$1: the program ended with status $status"
}

# An X server with a screen of the size $2 (1280x1024 unless given) on a
# display number of its own choosing, or on the first free one of
# $UNDRACALC_X_DISPLAYS (a range, such as 81-89, for a machine whose display
# numbers are shared out), which it writes to the file behind descriptor 3
# once it is ready; sets DISPLAY and xvfb_pid. Another server starting at the
# same moment may take the number: then once more, or the next number. $1 is
# a folder for its files.
start_x_server() {
  local folder=$1 size=${2:-1280x1024} choice display
  display_ready() { grep -q '^[0-9][0-9]*$' "$folder/display-$size"; }
  x_server_settled() { display_ready || ! kill -0 "$xvfb_pid" 2>/dev/null; }
  for choice in $(x_server_choices); do
    display=()
    if [[ $choice != own ]]; then
      [[ -e /tmp/.X$choice-lock || -e /tmp/.X11-unix/X$choice ]] && continue
      display=(":$choice")
    fi
    rm -f "$folder/display-$size"
    # -noreset: the server stays as it is when its last client leaves; a
    # reset between two programs, or between two of xdotool's looks, could
    # meet the next program connecting.
    Xvfb "${display[@]}" -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset \
         3>"$folder/display-$size" >"$folder/xvfb.log" 2>&1 &
    xvfb_pid=$!
    if retry 300 x_server_settled && display_ready; then
      export DISPLAY=":$(cat "$folder/display-$size")"
      return 0
    fi
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  done
  fail "no X server could be started: $(tail -n 3 "$folder/xvfb.log")"
}
# The display numbers start_x_server tries, or "own" for each try at a number
# of the server's own choosing.
x_server_choices() {
  local range=${UNDRACALC_X_DISPLAYS:-}
  if [[ $range =~ ^([0-9]+)-([0-9]+)$ ]]; then
    seq "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
  else
    echo own own own
  fi
}

# wine as Debian's wine64 installs it, the one the cross build's toolchain
# runs test programs with (mingw/toolchain.cmake), and its server: quiet, asking for no .NET
# or HTML engine, reading file names and arguments in UTF-8.
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
use_wine() {
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
}

# A wine prefix made fresh in the folder $1 before any program runs in it.
# When $UNDRACALC_WINE_PREFIX_TEMPLATE names a prefix that wineboot made and
# no program ever ran in (scripts/test-windows makes one for its run), the
# new prefix is a copy of it: the same as wineboot would make, in a second
# instead of half a minute.
fresh_wine_prefix() {
  use_wine
  export WINEPREFIX=$1
  "$wineserver" -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
  wine_prefix_made=1
  local template=${UNDRACALC_WINE_PREFIX_TEMPLATE:-}
  if [[ -n "$template" && -f "$template/system.reg" ]]; then
    cp -a "$template" "$WINEPREFIX" || fail "the wine prefix $template could not be copied"
    return 0
  fi
  "$wine" wineboot --init >"$WINEPREFIX.log" 2>&1 || fail "wineboot failed: $(cat "$WINEPREFIX.log")"
  "$wineserver" -w
}

# Starts the Windows program $program under wine; its window, focused, is
# then in $window. $1 says which run this is.
start_windows_program() {
  "$wine" "$program" >"$work/$1.log" 2>&1 &
  app_pid=$!
  wait_until "$1: the calculator's window (wine's output: $work/$1.log)" calculator_shown
  xdotool windowfocus --sync "$window"
}

# --- The window, 855 × 415 inside; its client area begins under the 19-pixel
# menu bar.
menu_bar_y=9
client_top=19
copy_key_x=$((618 + 15))
copy_key_y=$((client_top + 32 + 15))
memo_x=$((656 + 100))
memo_y=$((client_top + 150))
seven_decimals=00000000000000000000000000001c40000000000000f03f

click() { xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"; }
clipboard() { xclip -o -selection clipboard 2>/dev/null; }
clipboard_is() { [ "$(clipboard)" = "$1" ]; }
# A mark put on the clipboard (xclip holds it until a program copies), so
# that a copy can be told from what the clipboard held before, even when it
# copies the same text.
clipboard_mark=nothing-copied-yet
mark_clipboard() {
  printf %s "$clipboard_mark" | xclip -selection clipboard -i >/dev/null 2>&1
  wait_until "the mark on the clipboard" clipboard_is "$clipboard_mark"
}
copied_since_mark() {
  local text
  text=$(clipboard) && [ -n "$text" ] && [ "$text" != "$clipboard_mark" ]
}
type_keys() { xdotool type --delay 60 "$1"; }

# 12 + 3 = from the keyboard; the copy key puts the display on the clipboard.
add_and_copy() {
  type_keys '12+3'
  xdotool key Return
  click "$copy_key_x" "$copy_key_y"
  eventually clipboard_is '15.0000' || fail "clipboard holds '$(clipboard)', expected 15.0000"
}

# The decimals menu's choice of 7 is saved at once.
expect_seven_decimals_saved() {
  eventually settings_are "$seven_decimals" ||
    fail "settings.dat holds $(od -An -tx1 -v settings.dat | tr -d ' \n')"
}

# The result times 2, written with 7 decimals.
times_two() {
  type_keys '*2'
  xdotool key Return
}

# The history, copied from the memo: its start lines and both computations.
expect_history() {
  click "$memo_x" "$memo_y"
  xdotool key ctrl+a ctrl+c
  local expected=$'Здесь буду отображены \nоперации вычислений\n12.0000 плюс 3.0000 = 15.0000'
  expected+=$'\n15.0000000 умножить на 2.0000000 = 30.0000000'
  eventually clipboard_is "$expected" || fail "history reads '$(clipboard)'"
}

# A key clicked twice 100 ms apart counts twice: 7 twice, then the copy key.
expect_double_click_counts_twice() {
  local seven_x=$((450 + 10 + 17)) seven_y=$((client_top + 72 + 110 + 17))
  xdotool mousemove --window "$window" "$seven_x" "$seven_y" click --repeat 2 --delay 100 1
  click "$copy_key_x" "$copy_key_y"
  eventually clipboard_is '77' || fail "7 clicked twice 100 ms apart shows '$(clipboard)'"
}

# --- The window drawn smaller on a screen too small for it: $dpi, found from
# its inside width ($1, 855 described), scales every described pixel.
window_dpi_from_width() {
  local d
  for ((d = 48; d <= 96 * 4; d++)); do
    if (((855 * d + 48) / 96 == $1)); then
      dpi=$d
      return 0
    fi
  done
  return 1
}
at_dpi() { echo $((($1 * dpi + 48) / 96)); }

# 12 + 3 typed, then "=" clicked, the key farthest from the window's corner
# (the keypad's panel at 450, 72, the key at 160, 210 in it, 35 × 85); the
# history, copied from the memo, tells it. $1 is where the client area
# begins, below the menu bar.
expect_farthest_key_works() {
  local top=$1
  local x=$(($(at_dpi 450) + $(at_dpi 160) + $(at_dpi 35) / 2))
  local y=$((top + $(at_dpi 72) + $(at_dpi 210) + $(at_dpi 85) / 2))
  type_keys '12+3'
  click "$x" "$y"
  click $(($(at_dpi 656) + $(at_dpi 100))) $((top + $(at_dpi 150)))
  xdotool key ctrl+a ctrl+c
  local expected=$'Здесь буду отображены \nоперации вычислений\n12.0000 плюс 3.0000 = 15.0000'
  retry 50 clipboard_is "$expected" || fail "the history reads '$(clipboard)'"
}
