#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

install_packages
build release snooker
exec "$root/build/release/bin/snooker" "$@"
