#!/usr/bin/env bash
# Runs every benchmark of a Release build, each binary whatever the ones before
# it did, then prints one table of every ratio line with its target and whether
# it was met. Exits non-zero only when a benchmark failed (a binary that exited
# with an error or crashed), never for a missed target.
#
#   bench/run_all.sh BUILD_DIR [benchmark flags...]
set -u
build="$1"
shift
ratios="$(mktemp)"
trap 'rm -f "$ratios"' EXIT
export QOR_BENCH_RATIO_FILE="$ratios"

failed=()
for b in "$build"/bench/qor_bench_*; do
  [ -x "$b" ] || continue
  echo "== $b"
  "$b" "$@"
  rc=$?
  if [ $rc -ne 0 ]; then
    echo "== $b failed (exit $rc)"
    failed+=("$(basename "$b") (exit $rc)")
  fi
done

# The compile cost of definition types is measured by the compiler itself.
echo "== bench/def_compile.py"
python3 "$(dirname "$0")/def_compile.py" "$build" || failed+=("def_compile.py")

echo
echo "== every ratio line (measured / baseline in the same run)"
awk -F'\t' '
  BEGIN { printf "%-28s %-34s %8s %8s  %s\n", "benchmark", "ratio line", "ratio", "target", "result" }
  {
    ratio = $5 == "not run" ? "-" : sprintf("%.2fx", $3)
    target = $4 + 0 > 0 ? sprintf("<= %.2gx", $4) : "-"
    sub(/^qor_bench_/, "", $1)
    printf "%-28s %-34s %8s %8s  %s\n", $1, $2, ratio, target, $5
    if ($5 == "met") met++
    if ($5 == "MISSED") missed++
  }
  END { printf "\n%d targets met, %d missed\n", met, missed }
' "$ratios"

if [ ${#failed[@]} -ne 0 ]; then
  echo "failed benchmarks: ${failed[*]}"
  exit 1
fi
