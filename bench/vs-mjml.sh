#!/usr/bin/env bash
# korvo-publish and the mjml command side by side, on the grid of labels that name a face
# (FaceSubstituted) and its mjml equivalent (korvo_bench_forms writes both), 10 to 100,000
# controls:
#   bench/vs-mjml.sh BUILD_FOLDER [RESULTS_FOLDER]
# Installs mjml into BUILD_FOLDER/mjml at the versions bench/mjml/package-lock.json names (npm
# ci) when it is not there yet, and fails when that cannot be done. The two commands run in
# turns, RUNS times each (default 5), so that both see the same load; the medians of their wall
# and CPU (user + system) seconds go to RESULTS_FOLDER/vs-mjml.tsv. MJML_SIZES may list fewer
# sizes. A benchmark, not a test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)"
results="${2:-$build/bench-results}"
runs="${RUNS:-5}"
sizes="${MJML_SIZES:-10 100 1000 10000 100000}"
mkdir -p "$results"

mjml="$build/mjml/node_modules/.bin/mjml"
if [ ! -x "$mjml" ]; then
  mkdir -p "$build/mjml"
  cp "$root/bench/mjml/package.json" "$root/bench/mjml/package-lock.json" "$build/mjml/"
  (cd "$build/mjml" && npm ci --no-audit --no-fund --loglevel=error) >&2
fi
[ -d "$results/forms" ] || "$build/bench/korvo_bench_forms" "$results/forms"

# Appends "wall cpu" seconds of one run of the command to the file named first.
timed() {
  local into=$1
  shift
  /usr/bin/time -o "$results/one.time" -f "%e %U %S" "$@" >/dev/null 2>&1
  awk '{ printf "%s %.2f\n", $1, $2 + $3 }' "$results/one.time" >>"$into"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

{
  printf "controls\tkorvo_wall_s\tkorvo_cpu_s\tmjml_wall_s\tmjml_cpu_s\tratio_wall\tratio_cpu\n"
  for count in $sizes; do
    : >"$results/korvo.times"
    : >"$results/mjml.times"
    for ((i = 0; i < runs; i++)); do
      timed "$results/korvo.times" "$build/tools/korvo-publish" \
        "$results/forms/FaceSubstituted-$count.dfm" -o "$results/page.html"
      timed "$results/mjml.times" "$mjml" "$results/forms/grid-$count.mjml" -o "$results/grid.html"
    done
    kw=$(awk '{ print $1 }' "$results/korvo.times" | median)
    kc=$(awk '{ print $2 }' "$results/korvo.times" | median)
    mw=$(awk '{ print $1 }' "$results/mjml.times" | median)
    mc=$(awk '{ print $2 }' "$results/mjml.times" | median)
    # A CPU time under the clock's 0.01 s counts as 0.01 s.
    printf "%d\t%s\t%s\t%s\t%s\t%s\t%s\n" "$count" "$kw" "$kc" "$mw" "$mc" \
      "$(awk -v a="$mw" -v b="$kw" 'BEGIN { printf "%.0f", a / (b > 0.01 ? b : 0.01) }')" \
      "$(awk -v a="$mc" -v b="$kc" 'BEGIN { printf "%.0f", a / (b > 0.01 ? b : 0.01) }')"
  done
} | tee "$results/vs-mjml.tsv"
