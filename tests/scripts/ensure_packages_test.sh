#!/bin/bash
# scripts/ensure-packages on machines of other kinds, with dpkg-query and
# apt-get present or not: apt-get runs only for what is missing and only
# where it exists; without it a missing package stops the script by name.
#
# usage: ensure_packages_test.sh SCRIPTS/ensure-packages
set -u
script=$1
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"

# A PATH of its own: bash and the few tools the script needs, plus stubs.
# The stub dpkg-query knows the packages listed in $work/installed; the stub
# apt-get writes down how it was called; the stub id says root.
machine() {
  local bin=$work/$1
  shift
  rm -rf "$bin" && mkdir -p "$bin"
  for tool in bash env grep; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
  printf '#!/bin/bash\necho 0\n' >"$bin/id"
  for stub in "$@"; do
    case "$stub" in
      dpkg-query)
        printf '#!/bin/bash\ngrep -qx "${!#}" %q && echo "install ok installed"\n' \
          "$work/installed" >"$bin/dpkg-query" ;;
      apt-get) printf '#!/bin/bash\necho "$*" >>%q\n' "$work/apt-calls" >"$bin/apt-get" ;;
    esac
  done
  chmod +x "$bin"/*
  echo "$bin"
}

# Runs the script with a PATH; its exit status, standard error and the calls
# to apt-get end up in status, errors and calls.
run() {
  local path=$1
  shift
  rm -f "$work/apt-calls"
  PATH=$path bash "$script" "$@" >"$work/out" 2>"$work/err"
  status=$?
  errors=$(cat "$work/err")
  calls=$(cat "$work/apt-calls" 2>/dev/null)
}

printf 'alpha\nbeta\n' >"$work/installed"

# Debian: everything installed, so apt-get is not called.
run "$(machine debian dpkg-query apt-get)" alpha beta
[[ $status -eq 0 && -z "$calls" ]] || fail "all installed: status $status, apt-get '$calls'"

# Debian: only the missing package is installed.
run "$(machine debian dpkg-query apt-get)" alpha gamma beta
[[ $status -eq 0 ]] || fail "one missing: status $status ($errors)"
[[ "$calls" == *"install"*" gamma" && "$calls" != *alpha* ]] ||
  fail "one missing: apt-get was called as '$calls'"

# dpkg but no apt-get: a missing package stops the script by name.
run "$(machine dpkg-only dpkg-query)" alpha gamma
[[ $status -ne 0 && "$errors" == *gamma* && "$errors" != *alpha* ]] ||
  fail "no apt-get, one missing: status $status, '$errors'"

# Neither dpkg nor apt: what the packages bring is looked for instead, here
# the commands of their names.
run "$(machine other)" bash grep
[[ $status -eq 0 && -z "$errors" ]] || fail "no apt, all present: status $status, '$errors'"
run "$(machine other)" bash no-such-tool-here
[[ $status -ne 0 && "$errors" == *no-such-tool-here* && "$errors" != *bash* ]] ||
  fail "no apt, one missing: status $status, '$errors'"

end_checks
