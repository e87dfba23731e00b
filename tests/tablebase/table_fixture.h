// What the tablebase tests share: the files in tests/data/tables, and made-up tables in a scratch directory.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/cases.h"
#include "support/positions.h"
#include "support/scratch_directory.h"
#include "tablebase/descriptors.h"
#include "tablebase/tablebase.h"

inline const std::string TABLES = TEST_DATA_DIR "/tables/";

constexpr std::string_view ROOK_MATES = "k7/8/1K6/8/8/8/8/7R w - -";

inline TableSide sideOf(std::string_view name, Color side) {
    const auto found = std::ranges::find(tablebaseDescriptors, name, &TablebaseDescriptor::name);
    return {static_cast<int>(found - tablebaseDescriptors.begin()), side};
}

inline int probe(std::string_view fen) {
    return probeTablebase(positionOf(fen));
}

// A sparse file in which every position is drawn.
inline void writeDrawnTable(const std::filesystem::path& path, std::uint64_t bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    writeFile(path, "");
    std::filesystem::resize_file(path, bytes);
}

inline void overwrite(const std::filesystem::path& path, std::uint64_t offset, std::string_view bytes) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(offset)) << bytes;
}

// Runs in an empty directory, and leaves no table registered.
class TableFixture : public testing::Test {
    void TearDown() override { EXPECT_FALSE(initializeTablebases("nowhere")); }

    ScratchDirectory scratch;
};
