/*
 * Looks for one part of a table under several file names and returns the first that opens. A
 * compressed file is measured by the decoded length in its header, a plain one by its own length
 * unless it is exempt, and the result must fit the table's number of positions. A name that does
 * not open leads on to the next form, but a file that fails a check ends the process.
 */
#include "tablebase/table_part.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdlib>
#include <new>

namespace {

// What stands before and after "nbw" or "nbb" in a file's name, in the order of preference.
struct NameForm {
    std::string_view separator;
    std::string_view extension;  // none for a plain file
    bool servesSplitTables;
    std::size_t maxMen;
};

constexpr std::array<NameForm, 5> NAME_FORMS = {{
    {".", "", true, 6},
    {".", ".emd", true, 6},
    {"_", ".emd", false, 6},
    {"_", "_emd", false, 6},
    {"", ".emd", false, 5},
}};

constexpr ByColor<std::string_view> SIDE_SUFFIXES = {"nbw", "nbb"};
constexpr std::string_view PART_CHARACTERS = "0123456789abcdefgh";

// Search threads may be running, so no static object may be destroyed under them.
[[noreturn, gnu::format(printf, 1, 2)]] void exitWithMessage(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
    // _Exit need not write out buffered output, so the message has to be flushed first.
    std::fflush(stdout);
    std::_Exit(EXIT_FAILURE);
}

// The length of the name is taken as the number of men, so the form without a separator serves
// names of up to five letters.
bool servesTable(const NameForm& form, const TablebaseDescriptor& descriptor) {
    return descriptor.name.size() <= form.maxMen && (form.servesSplitTables || !descriptor.split());
}

std::string getPath(std::string_view directory, TableSide tableSide, std::size_t part, const NameForm& form) {
    std::string path(directory);
    if (!path.empty() && path.back() != '/') path += '/';
    path += tableSide.descriptor().name;
    // Part 10 becomes the letter a, so its plain white file ends in ".a.nbw". The part must be
    // below 18, the number of characters.
    if (tableSide.descriptor().split()) path += {'.', PART_CHARACTERS[part]};
    return path.append(form.separator).append(SIDE_SUFFIXES[tableSide.side]).append(form.extension);
}

std::uint64_t getPositionsPerPart(const TablebaseDescriptor& descriptor) {
    return TB_PART_BYTES / descriptor.entrySize();
}

// Any part of a split table may have the size of a full part or that of the last.
void checkTablebaseSize(TableSide tableSide, std::uint64_t positions, const std::string& path) {
    const bool split = tableSide.descriptor().split();
    const std::uint64_t fullPart = split ? getPositionsPerPart(tableSide.descriptor()) : tableSide.length();
    // With 5000000000 one-byte positions a full part has 2147483648 and the last 705032704.
    // Without a split both are the whole length.
    const std::uint64_t lastPart = split ? tableSide.length() % fullPart : tableSide.length();
    if (positions == fullPart || positions == lastPart) return;
    exitWithMessage("*** %s corrupted %" PRIu64 " %" PRIu64 " %" PRIu64 "\n", path.c_str(), fullPart, lastPart,
                    positions);
}

// Wide and very large files are taken on trust; an entry that one of them lacks is found missing when it is probed.
void checkPlainFile(TableSide tableSide, const TableFile& file, const std::string& path) {
    if (tableSide.descriptor().wideEntries() || tableSide.length() >= TB_PART_BYTES) return;
    const std::optional<std::uint64_t> length = getFileLength(file);
    if (!length) exitWithMessage("*** Seek in %s failed\n", path.c_str());
    // The length in bytes can stand for the number of positions, as wide entries have returned
    // above.
    checkTablebaseSize(tableSide, *length, path);
}

const char* describeFailure(HeaderResult result) {
    switch (result) {
        case HeaderResult::READ_ERROR: return "read error";
        case HeaderResult::OUT_OF_MEMORY: return "out of memory";
        default: return "file broken";
    }
}

std::unique_ptr<CompressedFileInfo> readCheckedHeader(TableSide tableSide, const TableFile& file,
                                                      const std::string& path) {
    // A failed allocation gives null instead of an exception, and so ends with a message too.
    std::unique_ptr<CompressedFileInfo> info(new (std::nothrow) CompressedFileInfo);
    if (!info) exitWithMessage("*** Cannot allocate %zu bytes of memory\n", sizeof(CompressedFileInfo));
    if (const HeaderResult result = openCompressedFile(*info, file); result != HeaderResult::ACCEPTED) {
        exitWithMessage("*** Unable to read %s - %s\n", path.c_str(), describeFailure(result));
    }
    // The sum below and the size of a BlockBuffer both rest on this block size.
    if (info->blockSize != TB_BLOCK_SIZE) {
        exitWithMessage("*** %s: Unsupported block size %" PRIu32 "\n", path.c_str(), info->blockSize);
    }
    // Three blocks with 100 bytes in the last make 2 * 8192 + 100 = 16484 bytes, or 8242 two-byte
    // positions.
    const std::uint64_t decodedBytes = std::uint64_t{info->blockCount - 1} * TB_BLOCK_SIZE + info->lastBlockLength;
    checkTablebaseSize(tableSide, decodedBytes / tableSide.descriptor().entrySize(), path);
    return info;
}

}  // namespace

std::size_t countParts(TableSide tableSide) {
    if (!tableSide.descriptor().split()) return 1;
    // The quotient counts the full parts, and one more takes the rest: 5000000000 one-byte
    // positions need 2 + 1 = 3 parts.
    return static_cast<std::size_t>(tableSide.length() / getPositionsPerPart(tableSide.descriptor())) + 1;
}

std::optional<TablePart> findTablePart(std::string_view directory, TableSide tableSide, std::size_t part) {
    for (const NameForm& form : NAME_FORMS) {
        if (!servesTable(form, tableSide.descriptor())) continue;
        TablePart found;
        found.fileName = getPath(directory, tableSide, part, form);
        // This handle serves only the checks and closes on return. The part's own partFile stays
        // null, so registration does not use up the files a process may have open.
        const TableFile file = openTableFile(found.fileName);
        if (!file) continue;

        if (form.extension.empty()) {
            checkPlainFile(tableSide, file, found.fileName);
        } else {
            found.decodeInfo = readCheckedHeader(tableSide, file, found.fileName);
        }
        return found;
    }
    return std::nullopt;
}
