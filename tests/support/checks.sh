# What the shell tests share, sourced: a scratch folder $work that goes at
# exit, fail, which reports a failure and goes on to the next check, and
# end_checks, which ends the test by them.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

end_checks() {
  if [[ $failures -eq 0 ]]; then echo "PASS"; else exit 1; fi
}
