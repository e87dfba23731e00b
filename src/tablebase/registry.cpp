/*
 * Finds the bytes of a table's block on disk. Registration walks the path list and collects the
 * parts of each table and side in order; a read then picks the part by block number, opens its
 * file if needed, and decodes or copies the block. Both work on one shared registry, so a read
 * needs an earlier registration.
 */
#include "tablebase/registry.h"

#include <algorithm>
#include <vector>

#include "common/text.h"
#include "tablebase/decoder.h"
#include "tablebase/table_part.h"

namespace {

constexpr std::string_view PATH_SEPARATORS = ",:;";
constexpr std::uint32_t BLOCKS_PER_PART = TB_PART_BYTES / TB_BLOCK_SIZE;

// By table number and side: the parts from the first up to one that is missing. Empty until the first registration.
std::vector<ByColor<std::vector<TablePart>>> registry;

std::vector<TablePart>& getParts(TableSide tableSide) {
    return registry[tableSide.table][tableSide.side];
}

// The first directory that holds a part wins, and a later one may supply the next part.
bool registerTablebaseSide(std::string_view directory, TableSide tableSide) {
    // The number of parts found so far is also the number of the next, so a part's place in the
    // vector is its number.
    std::vector<TablePart>& parts = getParts(tableSide);
    while (parts.size() < countParts(tableSide)) {
        std::optional<TablePart> part = findTablePart(directory, tableSide, parts.size());
        if (!part) break;
        parts.push_back(std::move(*part));
    }
    return !parts.empty();
}

bool registerDirectory(std::string_view directory) {
    bool found = false;
    for (int table = 1; table <= TB_TABLE_COUNT; ++table) {
        found |= registerTablebaseSide(directory, {table, WHITE});
        if (!tablebaseDescriptors[table].symmetric()) found |= registerTablebaseSide(directory, {table, BLACK});
    }
    return found;
}

bool ensureOpen(TablePart& part) {
    if (!part.partFile) part.partFile = openTableFile(part.fileName);
    if (!part.partFile) {
        // There are more table files than a process may have open.
        closeAllTablebaseFiles();
        // The other parts keep their names and headers, and reopen at their next read.
        part.partFile = openTableFile(part.fileName);
    }
    return part.partFile != nullptr;
}

std::optional<std::size_t> readBlockOfPart(TablePart& part, std::uint32_t block, BlockBuffer& buffer) {
    if (part.fileName.empty() || !ensureOpen(part)) return std::nullopt;
    if (part.decodeInfo) return readCompressedBlock(*part.decodeInfo, part.partFile, block, buffer);
    // Widened before the multiplication, as block 524288 already starts at 4 GB, beyond 32 bits.
    return readFileAt(part.partFile, std::uint64_t{block} * TB_BLOCK_SIZE, buffer);
}

}  // namespace

bool registerTablebases(std::string_view pathList) {
    registry.clear();
    registry.resize(TB_TABLE_COUNT + 1);

    bool found = false;
    // A start equal to the size still counts, so an empty list or a trailing separator yields the
    // empty directory: for "a;" the starts are 0 and 2, and 3 ends the loop.
    for (std::size_t start = 0; start <= pathList.size();) {
        const std::string_view directory = getPrefixUntil(pathList.substr(start), PATH_SEPARATORS);
        found |= registerDirectory(directory);
        start += directory.size() + 1;
    }
    return found;
}

bool tablebaseSideIsRegistered(TableSide tableSide) {
    return !registry.empty() &&
           std::ranges::any_of(getParts(tableSide), [](const TablePart& part) { return !part.fileName.empty(); });
}

std::optional<std::size_t> readTablebaseBlock(TableSide tableSide, std::uint32_t block, BlockBuffer& buffer) {
    // A part holds 262144 blocks, so block 262145 of a split table is block 1 of part 1. An
    // unsplit table has all its blocks in part 0.
    const std::uint32_t partNumber = tableSide.descriptor().split() ? block / BLOCKS_PER_PART : 0;
    if (partNumber >= getParts(tableSide).size()) return std::nullopt;

    TablePart& part = getParts(tableSide)[partNumber];
    const std::optional<std::size_t> length = readBlockOfPart(part, block - partNumber * BLOCKS_PER_PART, buffer);
    // The emptied entry stays in place, so that later parts keep their numbers.
    if (!length) part = {};
    return length;
}

void closeAllTablebaseFiles() {
    for (auto& sides : registry) {
        for (auto& parts : sides) {
            for (TablePart& part : parts) part.partFile.reset();
        }
    }
}
