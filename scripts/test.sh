#!/usr/bin/env bash
# Sets up what is missing, builds the library, the jar and the tests, and
# runs every test: C++ (GoogleTest) and Java (JUnit 5 under -Xcheck:jni).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)"
ctest --test-dir build --output-on-failure --parallel 2
