#!/usr/bin/env bash
# Chart parsing beside pandas.read_csv on the same generated 10,000-row chart (every chart
# column, typed). Prints both medians and how many times faster ours is.
#   REPS=N  repetitions of each side (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
reps=${REPS:-30}
python=/usr/bin/python3  # Debian's, where python3-pandas installs; not a pyenv one on PATH

if ! "$python" -c 'import pandas' 2>/dev/null; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q python3-pandas
fi

cmake --preset release >/dev/null
cmake --build build --target bench_TableParseBench >/dev/null
bench=build/bench/bench_TableParseBench

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chart=$work/chart.tsv
"$bench" --write-chart="$chart"

"$bench" --chart="$chart" --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
  --benchmark_format=json --benchmark_out="$work/ours.json" >/dev/null

"$python" - "$chart" "$reps" "$work/ours.json" <<'EOF'
import json, statistics, sys, time
import pandas

chart, reps, ours_json = sys.argv[1], int(sys.argv[2]), sys.argv[3]
dtype = {
    "Line": "int32", "StartTime": "float32", "EndTime": "float32", "Duration": "float32",
    "Item": str, "Condition": str, "Action": str, "SoundEffects": "int32",
    "Volume": "float32", "IsHit": "int32", "Gunbolt": str, "eType": str,
    "bossTargetNum": "int32", "discolor": "float32", "Event": "int32", "Skin": "int32",
}

def read():
    return pandas.read_csv(chart, sep="\t", skiprows=[0], dtype=dtype)

frame = read()  # warm-up, and a check that pandas reads what we read
assert frame.shape == (10000, 16), frame.shape
times = []
for _ in range(reps):
    start = time.perf_counter()
    read()
    times.append(time.perf_counter() - start)
pandas_ms = statistics.median(times) * 1000

medians = {}
for run in json.load(open(ours_json))["benchmarks"]:
    if run.get("aggregate_name") == "median":
        assert run["time_unit"] == "ms", run["time_unit"]
        medians[run["run_name"]] = run

size_mb = len(open(chart, "rb").read()) / 1e6
print(f"chart: 10000 rows, {size_mb:.3f} MB, {reps} repetitions, pandas {pandas.__version__}")
print(f"pandas.read_csv (file)      median {pandas_ms:8.3f} ms  {size_mb / pandas_ms * 1e3:8.1f} MB/s"
      f"  {10000 / pandas_ms * 1e3 / 1e6:6.3f} M rows/s")
for name, label in (("BM_ParseChartFile", "ours, file"), ("BM_ParseChart", "ours, memory")):
    ms = medians[name]["real_time"]
    print(f"{label:<27} median {ms:8.3f} ms  {size_mb / ms * 1e3:8.1f} MB/s"
          f"  {10000 / ms * 1e3 / 1e6:6.3f} M rows/s")
ratio = pandas_ms / medians["BM_ParseChartFile"]["real_time"]
print(f"ratio pandas/ours (file): {ratio:.2f}x" + ("" if ratio >= 1 else "  SLOWER THAN PANDAS"))
EOF
