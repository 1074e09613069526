#!/usr/bin/env bash
# How long `korvo-publish --verify` takes per page and engine:
#   bench/verify-time.sh KORVO_PUBLISH [RESULT.tsv]
# Times the example page (312 cells) and tests/data/forms/all-controls.dfm in Chromium, Firefox
# and both side by side, RUNS times each (default 3), and prints the median wall time of each
# with the machine's load. A verify that does not end with 0 (exact) or 4 (cells off) is a
# failed run and stops the script.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
publish="$1"
result="${2:-/dev/stdout}"
runs="${RUNS:-3}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
{
  printf 'page\tengine\tmedian wall s\tload before\n'
  for page in example all-controls; do
    form=()
    [ "$page" = example ] || form=("$root/tests/data/forms/$page.dfm")
    for engine in chromium firefox all; do
      load="$(cut -d' ' -f1 /proc/loadavg)"
      for _ in $(seq "$runs"); do
        start="$(date +%s.%N)"
        status=0
        "$publish" -o "$work/page.html" --verify --browser "$engine" "${form[@]}" \
          >"$work/out.txt" 2>&1 || status=$?
        if [ "$status" != 0 ] && [ "$status" != 4 ]; then
          echo "verify of $page in $engine ended with $status:" >&2
          cat "$work/out.txt" >&2
          exit 1
        fi
        echo "$(date +%s.%N) - $start" | bc
      done | median | xargs printf "$page\t$engine\t%.1f\t$load\n"
    done
  done
} >"$result"
