#!/usr/bin/env bash
# Checks the layout of all sources with clang-format, and the engine and the tools with clang-tidy.
# Their verdicts change from version to version, so both are called by the one that Debian 12 and 13 share.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_packages clang-format-19 clang-tidy-19
cd "$ROOT"
find src tests tools -name '*.cpp' -o -name '*.h' | xargs clang-format-19 --dry-run --Werror
find src tools -name '*.cpp' | xargs -P "$(nproc)" -I {} clang-tidy-19 --quiet {} -- \
    -std=c++20 -Isrc -Itests -Itools -D_FILE_OFFSET_BITS=64 -DTEST_DATA_DIR='""' -fconstexpr-steps=100000000 \
    -fno-caret-diagnostics
