// The results of earlier searches by position key, which all threads read and write without a lock.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "common/large_memory.h"
#include "common/relaxed.h"
#include "common/talvek.h"

enum Bound {
    UPPER_BOUND,
    EXACT_VALUE,
    LOWER_BOUND,
    STAND_PAT_BOUND,  // a static evaluation, which never cuts a search off
};

// An entry belongs to the key `check ^ data`, so one torn by two threads' writes belongs to none.
struct HashEntry {
    Relaxed<std::uint64_t> check;
    Relaxed<std::uint64_t> data;
};

// A key's bucket starts at its low bits. Buckets overlap, and spare entries at the end save wrapping around.
constexpr int BUCKET_SIZE = 4;

struct TranspositionTable {
    LargeBlock memory;
    std::span<HashEntry> entries;
    HashKey indexMask = 0;
    Relaxed<int> age;        // of four bits; every search advances it
    bool untouched = false;  // no search has been started on it since it was reset
};

// The table of the search threads, and the small one that any other context points to.
extern TranspositionTable sharedTranspositionTable;
extern TranspositionTable defaultTranspositionTable;

// At start-up: the shared table gets 4 MB, and the other its fixed size.
void initializeModuleCoordination();
void initializeDefaultHashtable();

// These must not run while a search uses the table. Without the memory the first two keep the table and say false.
[[nodiscard]] bool setTranspositionTableBits(TranspositionTable& table, int bits);
[[nodiscard]] bool setHashtableSize(int megabytes);
void resetTranspositionTable(TranspositionTable& table);

void advanceHashtableAge(TranspositionTable& table);

// The fields of an entry's data word. The depth is in whatever unit the search that stored it uses.

constexpr int getEntryValue(std::uint64_t data) {
    return static_cast<std::int16_t>(data);
}

constexpr int getEntryDepth(std::uint64_t data) {
    return static_cast<std::uint8_t>(data >> 16);
}

constexpr int getEntryMoveDepth(std::uint64_t data) {
    return static_cast<std::uint8_t>(data >> 24);
}

constexpr Move getEntryMove(std::uint64_t data) {
    return static_cast<std::uint16_t>(data >> 32);
}

constexpr int getEntryAge(std::uint64_t data) {
    return static_cast<std::uint8_t>(data >> 48);
}

constexpr Bound getEntryBound(std::uint64_t data) {
    return static_cast<Bound>(data >> 56);
}

// A mate score counts plies from the root in the search, and from the entry's own position in the table.
constexpr int valueToStoredValue(int value, int ply) {
    return value >= VALUE_MATE_THRESHOLD ? value + ply : value <= -VALUE_MATE_THRESHOLD ? value - ply : value;
}

constexpr int storedValueToValue(int value, int ply) {
    return valueToStoredValue(value, -ply);
}

constexpr Bound getBound(int value, int alpha, int beta) {
    return value <= alpha ? UPPER_BOUND : value >= beta ? LOWER_BOUND : EXACT_VALUE;
}

// Whether a stored value says all that a search of the window could.
constexpr bool boundSettlesWindow(Bound bound, int value, int alpha, int beta) {
    return bound == EXACT_VALUE || (bound == UPPER_BOUND && value <= alpha) || (bound == LOWER_BOUND && value >= beta);
}

inline std::span<HashEntry, BUCKET_SIZE> getBucket(TranspositionTable& table, HashKey key) {
    return table.entries.subspan(static_cast<std::size_t>(key & table.indexMask)).first<BUCKET_SIZE>();
}

struct HashHit {
    HashEntry* entry;
    std::uint64_t data;  // as it was when it matched the key
};

// A hit counts as a use, and makes the entry young again.
std::optional<HashHit> probeHashtable(TranspositionTable& table, HashKey key);

// The value is in stored form. True when this took an entry that the present search had not used yet.
bool storeHashEntry(TranspositionTable& table, HashKey key, int value, int depth, Move move, Bound bound);
