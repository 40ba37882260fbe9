#!/usr/bin/env bash
# Runs clang-tidy over the given sources, or over all of src/ and tools/. That takes some minutes.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
cd "$root"

install_packages
[[ -f build/release/compile_commands.json ]] || cmake --preset release --log-level=WARNING
if (($# > 0)); then printf '%s\n' "$@"; else find src tools -name '*.cpp'; fi |
    xargs -P "$(nproc)" -n 1 clang-tidy -p build/release --quiet \
        --extra-arg=-Wno-unknown-warning-option --extra-arg=-fno-caret-diagnostics
