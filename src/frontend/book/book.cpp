/*
 * Counts games and results for each move played from a position. A position's index record heads a
 * linked list of move records, and a hash table of record offsets finds the index record by key.
 * Index records are also chained by the remainder of their key, with the last of each chain
 * remembered for appending. initializeBook has to run before addBookMove, since it creates the
 * heads of these chains.
 */
#include "frontend/book/book.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

constexpr RecordOffset INDEX_RECORD_SIZE = sizeof(BookIndexRecord);

BookIndexRecord& getIndexRecord(Book& book, RecordOffset offset) {
    return getRecord<BookIndexRecord>(book.indexFile, offset);
}

BookMoveRecord& getMoveRecord(Book& book, RecordOffset offset) {
    return getRecord<BookMoveRecord>(book.movesFile, offset);
}

// The slot that holds the offset of the key's index record, or else the free slot where that belongs.
RecordOffset& findLookupSlot(Book& book, HashKey key) {
    const std::span slots = getRecords<RecordOffset>(book.lookupFile);
    for (auto probe = static_cast<std::size_t>(key);; ++probe) {
        // The mask replaces a modulo and needs a power of two as the table's size; the probe wraps
        // round at the end.
        RecordOffset& slot = slots[probe & (slots.size() - 1)];
        if (slot == NO_RECORD || getIndexRecord(book, slot).hashKey == key) return slot;
    }
}

// Keeps the lookup table at most half full, so that a search ends within a few probes.
bool growLookupTable(Book& book) {
    const std::span records = getRecords<BookIndexRecord>(book.indexFile);
    // 1000 records give 2048 slots, which last up to 1024 records; the next one doubles the table.
    const std::size_t size = std::bit_ceil(2 * records.size()) * sizeof(RecordOffset);
    if (size == book.lookupFile.size) return true;
    if (!makeRoom(book.lookupFile, size - book.lookupFile.size)) return false;

    book.lookupFile.size = size;
    // A key's slot depends on the table's size, so after growth all offsets are entered afresh.
    std::ranges::fill(getRecords<RecordOffset>(book.lookupFile), NO_RECORD);
    for (std::size_t number = 0; number < records.size(); ++number) {
        // Chain heads without a position have no key to be found by. A position must therefore get
        // its first move before the next growth, or it would drop out of the table.
        if (records[number].firstMove == NO_RECORD) continue;
        findLookupSlot(book, records[number].hashKey) = static_cast<RecordOffset>(number) * INDEX_RECORD_SIZE;
    }
    return true;
}

// Fills the chain's empty head first and appends after that. An unset firstMove marks the head as
// free, so the caller has to add a move before the next insertion.
RecordOffset insertBookIndexRecord(Book& book, HashKey key) {
    RecordOffset& chainEnd = book.chainEnds[static_cast<std::size_t>(key % BOOK_HASH_SIZE)];
    BookIndexRecord& last = getIndexRecord(book, chainEnd);
    if (last.firstMove == NO_RECORD) {
        last.hashKey = key;
    } else {
        chainEnd = last.nextIndex = appendRecord(book.indexFile, BookIndexRecord{.hashKey = key});
    }
    return chainEnd;
}

BookIndexRecord& findOrAddPosition(Book& book, HashKey key) {
    RecordOffset& slot = findLookupSlot(book, key);
    if (slot == NO_RECORD) slot = insertBookIndexRecord(book, key);
    return getIndexRecord(book, slot);
}

RecordOffset findOrAddMove(Book& book, BookIndexRecord& position, std::uint16_t move) {
    // Pointing at the link instead of the record lets an empty list and the end of a list be
    // extended alike.
    RecordOffset* link = &position.firstMove;
    while (*link != NO_RECORD && getMoveRecord(book, *link).move != move) link = &getMoveRecord(book, *link).nextMove;
    if (*link == NO_RECORD) *link = appendRecord(book.movesFile, BookMoveRecord{.move = move});
    return *link;
}

int getScoreOfResult(GameResult result, Color color) {
    if (result == GameResult::DRAW) return 0;
    return (result == GameResult::WHITE_WINS) == (color == WHITE) ? 1 : -1;
}

// A record that has run out of range takes no more games at all: to count only those that fit would skew its score.
void updateBookMoveStatistics(Book& book, RecordOffset offset, int scoreOfGame) {
    BookMoveRecord& record = getMoveRecord(book, offset);
    const int numberOfGames = record.numberOfGames + 1;
    const int score = record.score + scoreOfGame;
    if (!std::in_range<std::uint16_t>(numberOfGames) || !std::in_range<std::int16_t>(score)) {
        book.fullMoveRecords.insert(offset);
    }
    // The exclusion lasts: after a win too many at 32767, a loss would fit again but is still left
    // out.
    if (book.fullMoveRecords.contains(offset)) return;
    record.numberOfGames = static_cast<std::uint16_t>(numberOfGames);
    record.score = static_cast<std::int16_t>(score);
}

}  // namespace

bool initializeBook(Book& book) {
    if (!openWorkFile(book.indexFile, BOOK_INDEX_FILE) || !openWorkFile(book.movesFile, BOOK_MOVES_FILE) ||
        !openWorkFile(book.lookupFile, BOOK_INDEX_FILE) ||
        !makeRoom(book.indexFile, BOOK_HASH_SIZE * sizeof(BookIndexRecord))) {
        return false;
    }
    for (RecordOffset& chainEnd : book.chainEnds) chainEnd = appendRecord(book.indexFile, BookIndexRecord{});
    return true;
}

// Returns false only when room runs out, before the game is counted. A game that a full record
// turns away still gives true.
bool addBookMove(Book& book, const Position& position, Move move, GameResult result) {
    // Growing may move the records, so it comes before any of them is referred to.
    if (!makeRoom(book.indexFile, sizeof(BookIndexRecord)) || !makeRoom(book.movesFile, sizeof(BookMoveRecord)) ||
        !growLookupTable(book)) {
        return false;
    }
    const RecordOffset offset = findOrAddMove(book, findOrAddPosition(book, position.hashValue), getShortMove(move));
    updateBookMoveStatistics(book, offset, getScoreOfResult(result, position.activeColor));
    return true;
}
