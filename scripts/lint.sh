#!/usr/bin/env bash
# clang-tidy over the library, its tests and the fuzz targets, and a
# clang-format check; both fail on any finding. Expects the default and fuzz
# builds to be configured (scripts/test.sh does that first).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh clang-tidy clang-format

sources=$(git ls-files 'composers/*.cpp' 'bridge/*.cpp')
echo "lint: clang-tidy on $(echo "$sources" | wc -w) files and the fuzz targets" >&2
echo "$sources" | xargs -P "$(nproc)" -n 2 clang-tidy -p build --quiet 2>/dev/null
clang-tidy -p build-fuzz --quiet fuzz/*.cpp 2>/dev/null

echo "lint: clang-format" >&2
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
