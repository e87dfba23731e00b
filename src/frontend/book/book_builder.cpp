/*
 * Feeds the first moves of the games in a PGN file into a new book. Games are parsed, added and
 * freed one at a time; one that does not suit is skipped, while a failed read or add ends the
 * build. The records stay in work files until closeBook puts them in place.
 */
#include "frontend/book/book_builder.h"

#include <cerrno>
#include <cinttypes>
#include <csignal>

#include "common/log.h"
#include "frontend/book/book.h"
#include "frontend/book/book_output.h"
#include "frontend/pgn/pgn_file.h"

namespace {

// Half-moves: 25 by White and 25 by Black.
constexpr int BOOK_PLIES = 50;

bool hasRefusedFen(const PgnGame& game) {
    Position position;
    return setPositionFromGame(position, game) != SetUpResult::ACCEPTED;
}

bool addGameToBook(Book& book, const PgnGame& game, int plies) {
    const std::optional<GameResult> result = parseGameResult(game.result);
    if (!result || game.setUp == "1" || hasRefusedFen(game)) {
        logMessage("Skipping book game %s-%s.\n", game.white.c_str(), game.black.c_str());
        return true;
    }
    // Follows the main line alone, as variations hang on the alternative links.
    for (const MoveNode* node = game.firstMove; node != nullptr && plies > 0; node = node->next, --plies) {
        if (!addBookMove(book, node->position, node->move, *result)) return false;
    }
    return true;
}

bool addPgnFileToBook(Book& book, const char* path, int plies) {
    PgnFile file;
    if (!openPgnSource(file, path)) return false;

    logReport("\nProcessing book file '%s' [%" PRId64 " game(s)]\n", path, file.numberOfGames);
    for (std::int64_t number = 1; number <= file.numberOfGames; ++number) {
        const std::unique_ptr<PgnGame> game = getPgnGame(file, number);
        if (game == nullptr) return reportFileError(path, errno);
        logReport("Processing book game #%" PRId64 ".\n", number);
        if (!addGameToBook(book, *game, plies)) return false;
    }
    return true;
}

}  // namespace

bool buildBook(const char* sourcePath) {
    // A limit on the size of files is to fail a write, as a full disk does, and not to kill the process.
    std::signal(SIGXFSZ, SIG_IGN);
    Book book;
    // The short circuit keeps a half-built book from closeBook, which would replace the earlier
    // one.
    return initializeBook(book) && addPgnFileToBook(book, sourcePath, BOOK_PLIES) && closeBook(book);
}
