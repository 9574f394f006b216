#!/usr/bin/env bash
# Sets up what is missing, then builds and runs every test:
#  1. the library, the jar, the C++ tests (GoogleTest) and the Java tests
#     (JUnit 5 under -Xcheck:jni, including the stress and memory soak runs);
#  2. the C++ and Java tests under AddressSanitizer + UndefinedBehaviorSanitizer
#     (the sanitizer runtimes preloaded into the JVM, so the bridge is checked
#     too), and the C++ tests under ThreadSanitizer;
#  3. a bounded run of each libFuzzer target;
#  4. clang-tidy and clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/setup.sh clang libclang-rt-14-dev clang-tidy clang-format

echo "== library, jar and tests" >&2
cmake --preset default >/dev/null
cmake --build build --parallel "$jobs"
ctest --test-dir build --output-on-failure --parallel 2

echo "== C++ and Java tests under AddressSanitizer and UBSan" >&2
cmake --preset asan >/dev/null
cmake --build build-asan --parallel "$jobs" >/dev/null
ctest --test-dir build-asan --output-on-failure --parallel 2

echo "== C++ tests under ThreadSanitizer" >&2
cmake --preset tsan >/dev/null
cmake --build build-tsan --parallel "$jobs" >/dev/null
# The 4 GiB frame test only copies memory; under TSan it would take minutes.
ctest --test-dir build-tsan --output-on-failure --parallel 2 -E LargeFrame

echo "== fuzz targets, bounded" >&2
scripts/fuzz.sh "${FUZZ_SECONDS:-30}"

echo "== static analysis" >&2
scripts/lint.sh

echo "all tests passed" >&2
