#!/usr/bin/env bash
# Builds both programs and measures them, which takes about a minute. The figures mean most on an idle machine.
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"

install_packages g++ g++-multilib make cmake polyglot
build benchmark
exec "$BUILD/benchmark" "$BUILD/talvek64" "$BUILD/talvek32"
