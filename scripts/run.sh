#!/usr/bin/env bash
# Builds talvek64 and runs it with the given switches. Standard output is the engine's alone.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_packages g++ make cmake
build talvek64
exec "$BUILD/talvek64" "$@"
