#!/usr/bin/env bash
# Builds talvek64 and measures it, which takes about a minute. The figures mean most on an idle machine.
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"

install_packages g++ make cmake polyglot
build benchmark
exec "$BUILD/benchmark" "$BUILD/talvek64"
