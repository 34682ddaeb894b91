#!/usr/bin/env bash
# ./play refuses, before it builds anything, what is no activity or no exercise id.
set -uo pipefail
play=$1

status=0
for arguments in "sorting --bogus" "sorting seven" "sorting 4 5" "sorting 4x" "no-such-activity"; do
  # shellcheck disable=SC2086 # Each case is several arguments.
  "$play" $arguments >/dev/null 2>&1
  ended=$?
  if ((ended != 64)); then
    echo "./play $arguments ended with $ended, not 64"
    status=1
  fi
done
exit $status
