#!/bin/bash
# Runs COMMAND with DISPLAY on an X server of its own (1280 × 1024, started
# as the end-to-end tests start theirs), which goes when COMMAND ends; exits
# with COMMAND's status.
#
# usage: on_x_server.sh COMMAND...
# Exit status 77 (skipped) when Xvfb is missing.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
require_tools Xvfb
make_work_folder
start_x_server "$work"
"$@"
