// The opening book while it is built: a hash table of positions, each with a chain of the moves played there.
#pragma once

#include <array>
#include <cstdint>
#include <set>

#include "board/position.h"
#include "frontend/book/work_file.h"
#include "frontend/pgn/pgn_format.h"

constexpr const char* BOOK_INDEX_FILE = "book.index";
constexpr const char* BOOK_MOVES_FILE = "book.moves";
constexpr int BOOK_HASH_SIZE = 10007;

// The index file is one of these for each bucket, then those that found their bucket taken.
struct BookIndexRecord {
    HashKey hashKey = 0;
    RecordOffset nextIndex = NO_RECORD;  // of the same bucket
    RecordOffset firstMove = NO_RECORD;  // in the moves file; none in an empty bucket
};

struct BookMoveRecord {
    std::uint16_t move = 0;
    std::uint16_t numberOfGames = 0;
    std::int16_t score = 0;  // wins minus losses of the side that plays the move
    std::array<std::uint16_t, 3> reserved{};
    RecordOffset nextMove = NO_RECORD;  // of the same position
};

static_assert(sizeof(BookIndexRecord) == 16 && sizeof(BookMoveRecord) == 16);

struct Book {
    WorkFile indexFile;
    WorkFile movesFile;

    // The rest serves the build only. A million positions make every bucket's chain a hundred records long, so
    // positions are found through an open hash table of index offsets, and each chain's end is remembered.
    WorkFile lookupFile;
    std::array<RecordOffset, BOOK_HASH_SIZE> chainEnds{};
    std::set<RecordOffset> fullMoveRecords;  // which have met a game that they could not count
};

// These give false after one line on standard error.
[[nodiscard]] bool initializeBook(Book& book);
[[nodiscard]] bool addBookMove(Book& book, const Position& position, Move move, GameResult result);
