#!/usr/bin/env bash
# Installs the Debian packages the build and tests need, when any is missing.
# Extra package names may be passed as arguments (the demo, benchmarks and
# fuzzers add theirs).
set -euo pipefail

packages=(cmake make g++ binutils openjdk-17-jdk-headless junit5 googletest libgtest-dev "$@")

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} > 0)); then
  echo "setup: installing ${missing[*]}" >&2
  sudo=()
  if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
