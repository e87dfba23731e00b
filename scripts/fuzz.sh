#!/usr/bin/env bash
# fuzz.sh uci|fen|pgn|table [SECONDS]: runs one fuzz target, for ten minutes unless told otherwise.
# An input that fails lands in build/fuzz/; once the fault is mended, keep it in tests/fuzz/corpus/.
set -euo pipefail
source "$(dirname "$0")/common.sh"

door=${1:?name a target: uci, fen, pgn or table}
BUILD=$BUILD/fuzz

install_packages clang libclang-rt-dev make cmake
build "${door}_fuzzer" -DCMAKE_CXX_COMPILER=clang++ -DTALVEK_FUZZERS=ON
mkdir -p "$BUILD/corpus/$door"
exec "$BUILD/${door}_fuzzer" -max_total_time="${2:-600}" -timeout=60 -artifact_prefix="$BUILD/" \
    "$BUILD/corpus/$door" "$ROOT/tests/fuzz/corpus/$door"
