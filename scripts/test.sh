#!/usr/bin/env bash
# Builds everything and runs every test on both builds. Arguments go to CTest, such as -R unit64.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_packages g++ g++-multilib make cmake googletest clang-format-19 clang-tidy-19 polyglot pgn-extract
build programs

runner=
if ! (cd "$BUILD" && ./talvek32) </dev/null 2>/dev/null; then
    install_packages qemu-user
    runner=qemu-i386
fi

build all -DTALVEK_TESTS=ON -DTALVEK_RUNNER_32="$runner"
ctest --test-dir "$BUILD" --parallel "$(nproc)" --output-on-failure --no-tests=error --timeout 900 "$@"
