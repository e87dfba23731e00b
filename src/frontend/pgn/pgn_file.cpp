#include "frontend/pgn/pgn_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>

#include "common/log.h"
#include "common/text.h"
#include "frontend/pgn/pgn_scanner.h"

namespace {

constexpr std::size_t PGN_CHUNK_SIZE = 8192;
constexpr std::size_t LINE_END_SAMPLE_SIZE = 65536;  // bytes from the start of the file that choose its line end
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// A game starts at a '[' that follows a blank line. Before the first there are no tags that it could belong to, so
// there the start of any line will do.
bool startsGame(const PgnFile& file, const PgnScanner& scanner, char byte) {
    return byte == '[' && !scanner.inEscapeLine &&
           scanner.lineEnds >= (file.gameOffsets.empty() ? START_OF_LINE : AFTER_BLANK_LINE);
}

// Carriage returns end the lines when most of the start of the file ends them with one alone, as old Macs wrote them,
// also when lines that end with newlines were added later. Otherwise newlines do, so that a stray carriage return
// pasted into a comment or a tag costs no games. A carriage return is alone when neither a newline nor another
// carriage return follows it, so CR LF and CR CR LF end their lines with newlines. Goes back to the start of the file.
bool findLineEnd(PgnFile& file) {
    // One byte beyond the sample tells whether a carriage return that ends it is alone.
    std::string start(LINE_END_SAMPLE_SIZE + 1, '\0');
    start.resize(std::fread(start.data(), 1, start.size(), file.stream.get()));
    if (std::ferror(file.stream.get())) return false;
    std::int64_t newlines = 0;
    std::int64_t loneReturns = 0;
    for (std::size_t i = 0; i < std::min(start.size(), LINE_END_SAMPLE_SIZE); ++i) {
        const char next = i + 1 < start.size() ? start[i + 1] : '\0';  // none at the end of the file
        if (start[i] == '\n') newlines += 1;
        if (start[i] == '\r' && next != '\r' && next != '\n') loneReturns += 1;
    }
    file.lineEnd = loneReturns > newlines ? '\r' : '\n';
    return fseeko(file.stream.get(), 0, SEEK_SET) == 0;
}

bool indexPgnFile(PgnFile& file) {
    PgnScanner scanner = {.lineEnd = file.lineEnd, .lineEnds = START_OF_LINE};
    std::array<char, PGN_CHUNK_SIZE> buffer;
    std::int64_t offset = 0;
    while (!std::feof(file.stream.get())) {
        std::string_view chunk(buffer.data(), std::fread(buffer.data(), 1, buffer.size(), file.stream.get()));
        if (std::ferror(file.stream.get())) return false;
        if (offset == 0 && chunk.starts_with(BYTE_ORDER_MARK)) {
            chunk.remove_prefix(BYTE_ORDER_MARK.size());
            offset = std::ssize(BYTE_ORDER_MARK);
        }
        if (!trimText(chunk).empty()) file.holdsText = true;
        for (const char byte : chunk) {
            if (startsGame(file, scanner, byte)) file.gameOffsets.push_back(offset);
            scanByte(scanner, byte);
            offset += 1;
        }
    }
    file.numberOfGames = std::ssize(file.gameOffsets);
    file.gameOffsets.push_back(offset);
    return true;
}

std::nullopt_t failWith(int cause) {
    errno = cause;
    return std::nullopt;
}

[[noreturn]] void haltAtError(const PgnError& error) {
    logMessage("### Illegal move: %s\n", std::string(error.text).c_str());
    logMoveWithValue(error.move);
    logPositionAndHalt(error.position);
    std::exit(-1);
}

}  // namespace

bool openPgnFile(PgnFile& file, const char* path) {
    file = {};
    file.stream.reset(std::fopen(path, "rb"));
    return file.stream != nullptr && findLineEnd(file) && indexPgnFile(file);
}

bool openPgnSource(PgnFile& file, const char* path) {
    if (!openPgnFile(file, path)) return reportFileError(path, errno);
    // Packed bytes or UTF-16 can pass for the start of a game, but not for a tag.
    for (std::int64_t number = 1; number <= file.numberOfGames; ++number) {
        const std::optional<std::string> text = readPgnGameText(file, number);
        if (!text || holdsTag(*text)) return true;  // a failed read is reported when the game's turn comes
    }
    return !file.holdsText || reportFileError(path, "No PGN game found");
}

std::optional<std::string> readPgnGameText(PgnFile& file, std::int64_t number) {
    if (number < 1 || number > file.numberOfGames) return failWith(EINVAL);
    const auto next = static_cast<std::size_t>(number);
    const std::int64_t start = file.gameOffsets[next - 1];
    const std::uint64_t length = file.gameOffsets[next] - start;

    std::string text;
    if (length > text.max_size()) return failWith(EFBIG);
    text.resize(static_cast<std::size_t>(length));
    if (fseeko(file.stream.get(), start, SEEK_SET) != 0) return std::nullopt;
    if (std::fread(text.data(), 1, text.size(), file.stream.get()) != text.size()) {
        // A file that has shrunk since it was opened is no error to the system.
        return failWith(std::feof(file.stream.get()) ? ENODATA : errno);
    }
    text.erase(text.find_last_not_of(WHITE_SPACE) + 1);
    return text;
}

std::unique_ptr<PgnGame> getPgnGame(PgnFile& file, std::int64_t number, FenUse fenUse) {
    const std::optional<std::string> text = readPgnGameText(file, number);
    if (!text) return nullptr;
    auto game = std::make_unique<PgnGame>();
    if (const std::optional<PgnError> error = parsePgnGame(*text, *game, fenUse, file.lineEnd)) haltAtError(*error);
    return game;
}
