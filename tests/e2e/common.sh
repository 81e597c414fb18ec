# Shell steps both end-to-end tests share: the Linux window's and the Windows
# window's under wine. Sourced; app_pid names the program's process.

fail() {
  echo "FAIL: $*"
  exit 1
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

# Whether settings.dat in the current folder holds exactly these bytes (hex).
settings_are() {
  [ "$(od -An -tx1 -v settings.dat | tr -d ' \n')" = "$1" ]
}

# Waits up to ten seconds for the program to end, which it must do with
# status 0; $1 says which run this is.
expect_normal_exit() {
  for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$app_pid" 2>/dev/null && fail "$1: the program did not end after Выход"
  wait "$app_pid"
  local status=$?
  app_pid=
  [ "$status" -eq 0 ] || fail "$1: the program ended with status $status"
}
