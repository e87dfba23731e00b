#!/usr/bin/env bash
# Builds both programs and plays talvek64 against talvek32 on a clock that is kept as a tournament manager keeps it,
# and counts the games lost on time. For example, 100 games of 1 s + 10 ms, two at once, take about five minutes:
#
#   tools/selfplay.sh 1000+10 100 2
#   tools/selfplay.sh 40/2000 100 2
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"

(($# == 3)) || { echo "usage: $0 CONTROL GAMES AT_ONCE" >&2; exit 2; }
install_packages g++ g++-multilib make cmake
build selfplay
exec "$BUILD/selfplay" "$@" "$BUILD/talvek64" "$BUILD/talvek32"
