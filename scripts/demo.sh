#!/usr/bin/env bash
# Sets up what is missing, builds the jar (classes, native library, demo and
# its sample clip) and runs the demo: on the bundled clip, or on the
# arguments given ([FILE.h264] [--fake] [--fps N] [--out FILE]).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build-demo -DCMAKE_BUILD_TYPE=Release -DFRAMECOMPOSER_TESTS=OFF >/dev/null
cmake --build build-demo --parallel "$(nproc)" >/dev/null
exec java -jar build-demo/lib/quorvia-frame-composer.jar "$@"
