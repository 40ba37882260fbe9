#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest.
# PRESET=sanitize runs them under AddressSanitizer and UBSan.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
preset=${PRESET:-release}

install_packages
build "$preset"
cd "$root"
exec ctest --preset "$preset" --parallel "$(nproc)" "$@"
