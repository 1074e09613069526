#!/usr/bin/env bash
# Regenerates every figure of bench/README.md in one go:
#   bench/run.sh [BUILD_FOLDER]        (default: build/bench)
#
#  1. a Release build without sanitizers of korvo_bench, korvo_bench_forms and korvo-publish;
#  2. the Google Benchmark figures (korvo_bench: cell table, page body, whole publishing road);
#  3. whole korvo-publish runs on the benchmark forms of 10 to 100,000 controls and on the
#     example page: wall and CPU time (median of RUNS runs) and peak memory (/usr/bin/time);
#  4. korvo-publish and the mjml command side by side (vs-mjml.sh), when mjml can be installed
#     from bench/mjml's lock file (npm ci); without it the comparison is skipped and said so.
# Everything lands in BUILD_FOLDER/bench-results, with the state of the machine during the run.
# RUNS (default 5) and KORVO_BENCH_FILTER (a --benchmark_filter) may be set in the environment.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(mkdir -p "${1:-$root/build/bench}" && cd "${1:-$root/build/bench}" && pwd)"
results="$build/bench-results"
runs="${RUNS:-5}"
mkdir -p "$results"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVO_SANITIZE=OFF \
      -DKORVO_QT=OFF -DKORVO_TESTS=OFF -DKORVO_BENCH=ON >/dev/null
cmake --build "$build" --target korvo_bench korvo_bench_forms korvo-publish

machine_state() {
  echo "date: $(date -Is)"
  echo "commit: $(git -C "$root" rev-parse --short HEAD)"
  echo "cpu: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores"
  echo "memory: $(free -m | awk '/^Mem:/ {print $2 " MB, " $7 " MB available"}')"
  echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
}
machine_state >"$results/machine-before.txt"

"$build/bench/korvo_bench" --benchmark_filter="${KORVO_BENCH_FILTER:-.}" \
  --benchmark_out="$results/korvo_bench.json" --benchmark_out_format=json |
  tee "$results/korvo_bench.txt"

# Whole runs: median wall and CPU seconds of $runs runs, and the largest peak resident set.
"$build/bench/korvo_bench_forms" "$results/forms"
publish="$build/tools/korvo-publish"
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
forms=$(cd "$results/forms" && ls -- *-10.dfm | sed 's/-10\.dfm$//')
# One row of publish.tsv: the medians of $runs runs of korvo-publish with the given arguments.
# The example page's warnings are let through (its labels overflow in Firefox's default font).
time_runs() {
  local name=$1 count=$2
  shift 2
  : >"$results/times.txt"
  for ((i = 0; i < runs; i++)); do
    /usr/bin/time -a -o "$results/times.txt" -f "%e %U %S %M" \
      "$publish" "$@" -o "$results/page.html" 2>"$results/warnings.txt"
    # The forms have no design problem: a warning means the run is not what it should be.
    # Only the largest auto-sized grid is told how many cells its ragged edges make.
    if [ "$name" != Example ] && grep -v "table cells: the page makes" "$results/warnings.txt" >&2; then
      echo "bench/run.sh: $name-$count printed a warning" >&2
      exit 1
    fi
  done
  wall=$(awk '{ print $1 }' "$results/times.txt" | median)
  cpu=$(awk '{ print $2 + $3 }' "$results/times.txt" | median)
  peak=$(awk '$4 > m { m = $4 } END { print m }' "$results/times.txt")
  printf "%s\t%d\t%s\t%s\t%d\n" "$name" "$count" "$wall" "$cpu" "$peak"
}
{
  printf "form\tcontrols\twall_s\tcpu_s\tpeak_kb\n"
  for form in $forms; do
    for count in 10 100 1000 10000 100000; do
      time_runs "$form" "$count" "$results/forms/$form-$count.dfm"
    done
  done
  # Without a form file korvo-publish publishes the example page (its controls counted as 0).
  time_runs Example 0
} | tee "$results/publish.tsv"

"$root/bench/vs-mjml.sh" "$build" "$results" ||
  echo "bench/run.sh: the mjml comparison was skipped (see above)" | tee "$results/vs-mjml.tsv"
machine_state >"$results/machine-after.txt"
cat "$results/machine-before.txt" "$results/machine-after.txt"
