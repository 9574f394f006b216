#!/usr/bin/env bash
# Builds in release mode and runs every benchmark: the composer against
# memcpy (Google Benchmark) and the JNI paths against pure Java and the JNI
# floor (one JVM). Prints one table and writes it, the raw rows and a chart
# under bench/results/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh libbenchmark-dev gnuplot-nox
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DFRAMECOMPOSER_TESTS=OFF -DFRAMECOMPOSER_BENCHMARKS=ON >/dev/null
cmake --build build-release --parallel "$(nproc)" >/dev/null

results=bench/results
mkdir -p "$results"
rows="$results/rows.csv"

echo "bench: C++ composer beside memcpy" >&2
build-release/bench/composer_benchmark --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true \
  --benchmark_min_time=0.05 --benchmark_format=csv 2>/dev/null |
  awk -F, '
    /^"BM_/ {
      gsub(/"/, "", $1); n = split($1, parts, "/"); name = parts[1]; size = parts[2]
      if ($1 ~ /_(mean|median|stddev|cv)$/) next  # the repetitions themselves, not their aggregates
      ns = $3; if ($5 == "us") ns *= 1000; if ($5 == "ms") ns *= 1000000
      # With two threads and real time, the time is wall time per frame composed by either thread.
      if ($1 ~ /threads:2/) name = name "-2-threads"
      key = name "," size
      if (!(key in best) || ns < best[key]) best[key] = ns
    }
    END {
      ref["BM_SetMD"] = "memcpy"; label["BM_SetMD"] = "SetMD"; label["BM_Memcpy"] = "memcpy"; label["BM_GetMD"] = "GetMD"
      ref["BM_SetMD-2-threads"] = "SetMD"; label["BM_SetMD-2-threads"] = "SetMD-2-threads"
      for (key in best) {
        split(key, k, ","); r = (k[1] in ref) ? ref[k[1]] : "-"
        payload = (k[1] == "BM_GetMD") ? 0 : k[2]
        printf "%s,%s,%.2f,%s,%s\n", label[k[1]], k[2], best[key], payload, r
      }
    }' | sort -t, -k1,1 -k2,2n > "$rows.cpp"

echo "bench: JNI paths beside pure Java (one JVM, interleaved rounds)" >&2
# A small young generation lets minor collections find dropped buffers
# steadily, so direct memory is recycled without System.gc() stalls.
java -Xms1g -Xmx1g -Xmn8m -XX:MaxDirectMemorySize=1g -Djava.library.path=build-release/lib \
  -cp build-release/lib/quorvia-frame-composer.jar:build-release/lib/framecomposer-bench.jar \
  com.quorvia.halvane.framecomposer.bench.ComposeBenchmark | tail -n +2 > "$rows.java"

{ echo "operation,frame_bytes,ns_per_op,payload_bytes,reference"; cat "$rows.cpp" "$rows.java"; } > "$rows"
rm -f "$rows.cpp" "$rows.java"

# Ratios: cost against the reference (lower is better), or for the threaded
# rows frames per second against one thread (higher is better).
awk -F, -v OFS=' | ' '
  NR == 1 { next }
  { op[NR] = $1; size[NR] = $2; ns[NR] = $3; payload[NR] = $4; ref[NR] = $5; at[$1 "," $2] = $3 }
  END {
    print "| operation | frame size | ns/op | GB/s | reference | ratio |"
    print "|---|---|---|---|---|---|"
    for (i = 2; i <= NR; i++) {
      gbs = payload[i] > 0 ? sprintf("%.2f", payload[i] / ns[i]) : "-"
      ratio = "-"
      if (ref[i] != "-" && (ref[i] "," size[i]) in at) {
        base = at[ref[i] "," size[i]]
        ratio = op[i] ~ /threads$/ ? sprintf("%.2fx frames/s", base / ns[i]) : sprintf("%.2fx cost", ns[i] / base)
      }
      printf "| %s | %s | %s | %s | %s | %s |\n", op[i], size[i], ns[i], gbs, ref[i], ratio
    }
  }' "$rows" | tee "$results/table.md"

# Throughput against frame size for every line that moves bytes.
awk -F, 'NR > 1 && $4 > 0 && $1 !~ /thread/ { print > ("'"$results"'/series-" $1 ".dat") }' OFS=' ' "$rows"
plots=""
for series in "$results"/series-*.dat; do
  name=$(basename "$series" .dat); name=${name#series-}
  sed -i 's/,/ /g' "$series"
  plots+="${plots:+, }'$series' using 2:(\$4/\$3) with linespoints title '$name'"
done
gnuplot <<GNUPLOT
set terminal pngcairo size 900,560
set output '$results/throughput.png'
set title 'Throughput against frame size'
set logscale x 2
set xtics ('1 KiB' 1024, '64 KiB' 65536, '1 MiB' 1048576, '8 MiB' 8388608)
set logscale y 10
set xlabel 'frame size (bytes)'
set ylabel 'GB/s (frame bytes per ns)'
set key left top
set grid
plot $plots
GNUPLOT
rm -f "$results"/series-*.dat
echo "bench: wrote $results/table.md, $results/rows.csv and $results/throughput.png" >&2
