#!/usr/bin/env bash
# korvo-publish and the mjml command side by side, on the grid of fixed-size labels and its mjml
# equivalent (korvo_bench_forms writes both), 10 to 10,000 controls:
#   bench/vs-mjml.sh BUILD_FOLDER [RESULTS_FOLDER]
# Installs mjml from npm into BUILD_FOLDER/mjml when it is not there yet. The two commands run
# in turns, RUNS times each (default 5), so that both see the same load; the medians go to
# RESULTS_FOLDER/vs-mjml.tsv. A benchmark, not a test.
set -euo pipefail
build="$(cd "$1" && pwd)"
results="${2:-$build/bench-results}"
runs="${RUNS:-5}"
mkdir -p "$results"

mjml="$build/mjml/node_modules/.bin/mjml"
[ -x "$mjml" ] || npm install --prefix "$build/mjml" --no-audit --no-fund mjml >&2
[ -d "$results/forms" ] || "$build/bench/korvo_bench_forms" "$results/forms"

seconds() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1
  echo "$start $EPOCHREALTIME" | awk '{ printf "%.4f\n", $2 - $1 }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

{
  printf "controls\tkorvo_publish_s\tmjml_s\tratio\n"
  for count in 10 100 1000 10000; do
    : >"$results/korvo.times"
    : >"$results/mjml.times"
    for ((i = 0; i < runs; i++)); do
      seconds "$build/tools/korvo-publish" "$results/forms/FixedLabels-$count.dfm" \
        -o "$results/page.html" >>"$results/korvo.times"
      seconds "$mjml" "$results/forms/grid-$count.mjml" -o "$results/grid.html" >>"$results/mjml.times"
    done
    korvo=$(median <"$results/korvo.times")
    other=$(median <"$results/mjml.times")
    printf "%d\t%s\t%s\t%.0f\n" "$count" "$korvo" "$other" "$(echo "$other $korvo" | awk '{ print $1 / $2 }')"
  done
} | tee "$results/vs-mjml.tsv"
