// Reads any bytes as a PGN file. Whatever moves a game yields must survive rendering and reading again.
#include <sys/mman.h>

#include <algorithm>

#include "frontend/pgn/pgn_file.h"
#include "frontend/pgn/pgn_format.h"
#include "frontend/pgn/pgn_writer.h"
#include "fuzz/target.h"
#include "support/game_tree.h"

namespace {

// A tag that is never closed swallows the next ones, which then turn up in another order.
bool hasRunawayTag(const PgnGame& game) {
    return std::ranges::any_of(
        PGN_TAGS, [&](const PgnTag& tag) { return (game.*tag.value).find_first_of("\"\n[") != std::string::npos; });
}

void checkRoundTrip(std::string_view text, FenUse fenUse, char lineEnd) {
    PgnGame game;
    if (const std::optional<PgnError> error = parsePgnGame(text, game, fenUse, lineEnd)) {
        require(game.moveText.ends_with(error->text));
    }
    PgnGame reread;
    const bool readable = !parsePgnGame(getPgnText(game), reread);
    if (!hasRunawayTag(game)) {
        require(readable && haveSameMoves(game, reread) && getPgnHeader(game) == getPgnHeader(reread));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A file in memory leaves nothing behind when the fuzzer is stopped.
    static const std::string path = "/proc/self/fd/" + std::to_string(memfd_create("input", 0));
    writeFile(path, beginInput(data, size));

    PgnFile file;
    require(openPgnFile(file, path.c_str()));
    for (std::int64_t number = 1; number <= file.numberOfGames; ++number) {
        const std::optional<std::string> text = readPgnGameText(file, number);
        require(text && text->starts_with('['));
        checkRoundTrip(*text, number % 2 == 1 ? FenUse::IF_SET_UP : FenUse::ALWAYS, file.lineEnd);
    }
    return 0;
}
