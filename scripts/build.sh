#!/usr/bin/env bash
# Builds talvek64, talvek32 and the two test drivers in build/. Arguments go to CMake, such as -DTALVEK_ARCH=x86-64.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_packages g++ g++-multilib make cmake
build programs "$@"
