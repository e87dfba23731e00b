/*
 * Keeps search results by position key in one flat array, which threads can share without locks. A
 * key selects a bucket of neighbouring entries; probing looks through it, and storing overwrites
 * the entry of the same key or else a victim. The age tells entries in current use from older
 * ones, which are displaced first.
 */
#include "search/transposition_table.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>

TranspositionTable sharedTranspositionTable;
TranspositionTable defaultTranspositionTable;

namespace {

constexpr int SHARED_TABLE_START_BITS = 18;
constexpr int DEFAULT_TABLE_BITS = 14;
constexpr int MAX_TABLE_BITS = 56;
constexpr int MEGABYTE_BITS = 16;  // of the entries in one

constexpr int AGE_MASK = 15;
constexpr int NO_DEPTH = 0x80;

// Only the value is masked, as it can be negative; any other content must fit its field, or it
// would spill into the next.
constexpr std::uint64_t packHashEntryData(int value, int depth, int moveDepth, Move move, int age, Bound bound) {
    const auto field = [](int content, int shift) { return std::uint64_t{static_cast<unsigned>(content)} << shift; };
    return field(value & 0xffff, 0) | field(depth, 16) | field(moveDepth, 24) | field(getShortMove(move), 32) |
           field(age, 48) | field(bound, 56);
}

// An upper bound of VALUE_MATE rules nothing out, so a key that happened to match an empty entry
// would learn nothing false.
constexpr std::uint64_t EMPTY_DATA = packHashEntryData(VALUE_MATE, NO_DEPTH, NO_DEPTH, NO_MOVE, 0, UPPER_BOUND);

// The exclusive or swaps the age and leaves the rest alone, which needs UPPER_BOUND to be 0.
constexpr std::uint64_t withAge(std::uint64_t data, int age) {
    return data ^ packHashEntryData(0, 0, 0, 0, getEntryAge(data) ^ age, UPPER_BOUND);
}

void writeEntry(HashEntry& entry, HashKey key, std::uint64_t data) {
    // Should another thread's write mix with this one, check and data no longer combine to the
    // key, and findEntry sees a miss.
    entry.check = key ^ data;
    entry.data = data;
}

// The oldest entry goes first, and of equally old ones the shallowest; when all are of the present age, the first.
// The age lies above the depth in the data word, so one subtraction ranks an entry by both.
HashEntry& chooseVictim(std::span<HashEntry, BUCKET_SIZE> bucket, int age) {
    constexpr std::uint64_t DEPTH_BITS = packHashEntryData(0, 0xff, 0, 0, 0, UPPER_BOUND);
    constexpr std::uint64_t RANKED_BITS = withAge(DEPTH_BITS, AGE_MASK);
    HashEntry* victim = bucket.data();
    // No entry of the present age ranks above this, so only older ones can replace the first.
    std::uint64_t highestRank = DEPTH_BITS;
    for (HashEntry& entry : bucket) {
        // The mask makes ages wrap: at age 2, an entry of age 15 is 3 old. Depth is taken from
        // 0xff, so it never borrows from the age.
        const std::uint64_t rank = (withAge(DEPTH_BITS, age) - (entry.data & RANKED_BITS)) & RANKED_BITS;
        if (rank <= highestRank) continue;
        victim = &entry;
        highestRank = rank;
    }
    return *victim;
}

std::optional<HashHit> findEntry(std::span<HashEntry, BUCKET_SIZE> bucket, HashKey key) {
    for (HashEntry& entry : bucket) {
        const std::uint64_t data = entry.data;
        if ((entry.check ^ data) == key) return HashHit{&entry, data};
    }
    return std::nullopt;
}

// A shallower result displaces a deeper one of its position only when it is a tighter bound, or a stand pat.
bool isOutranked(std::uint64_t data, int value, int depth, Bound bound) {
    if (depth >= getEntryDepth(data)) return false;
    return bound == EXACT_VALUE || (bound == UPPER_BOUND && value >= getEntryValue(data)) ||
           (bound == LOWER_BOUND && value <= getEntryValue(data));
}

void initializeTranspositionTable(TranspositionTable& table, int bits) {
    if (setTranspositionTableBits(table, bits)) return;
    std::perror("Transposition table");
    std::exit(EXIT_FAILURE);
}

}  // namespace

void initializeModuleCoordination() {
    initializeTranspositionTable(sharedTranspositionTable, SHARED_TABLE_START_BITS);
}

void initializeDefaultHashtable() {
    initializeTranspositionTable(defaultTranspositionTable, DEFAULT_TABLE_BITS);
}

bool setTranspositionTableBits(TranspositionTable& table, int bits) {
    const std::uint64_t buckets = std::uint64_t{1} << std::min(bits, MAX_TABLE_BITS);
    const std::uint64_t entryCount = buckets + BUCKET_SIZE - 1;
    // Allocated before the old block is let go, so on failure the table stays as it was.
    LargeBlock memory = allocateLargeBlock(entryCount * sizeof(HashEntry));
    if (!memory) return false;

    table.memory = std::move(memory);
    table.entries = {static_cast<HashEntry*>(table.memory.get()), static_cast<std::size_t>(entryCount)};
    table.indexMask = buckets - 1;
    resetTranspositionTable(table);
    return true;
}

bool setHashtableSize(int megabytes) {
    // Rounds down to a power of two: 100 megabytes give 16 + 6 bits, which is 64 megabytes.
    const int bits = megabytes > 0 ? MEGABYTE_BITS + std::countr_zero(std::bit_floor<unsigned>(megabytes)) : 0;
    return setTranspositionTableBits(sharedTranspositionTable, bits);
}

void resetTranspositionTable(TranspositionTable& table) {
    for (HashEntry& entry : table.entries) std::construct_at(&entry, HashEntry{0, EMPTY_DATA});
    table.age = 0;
    table.untouched = true;
}

void advanceHashtableAge(TranspositionTable& table) {
    table.age = (table.age + 1) & AGE_MASK;
}

std::optional<HashHit> probeHashtable(TranspositionTable& table, HashKey key) {
    const std::optional<HashHit> hit = findEntry(getBucket(table, key), key);
    // An entry that is still of use becomes current again, and so outlasts the unused.
    if (hit && getEntryAge(hit->data) != table.age) writeEntry(*hit->entry, key, withAge(hit->data, table.age));
    return hit;
}

bool storeHashEntry(TranspositionTable& table, HashKey key, int value, int depth, Move move, Bound bound) {
    const int age = table.age;
    const auto bucket = getBucket(table, key);
    if (const std::optional<HashHit> hit = findEntry(bucket, key)) {
        if (isOutranked(hit->data, value, depth, bound)) return false;
        // Without a move of its own, the result keeps the stored one, along with the depth that
        // move came from.
        const int moveDepth = move == NO_MOVE ? getEntryMoveDepth(hit->data) : depth;
        if (move == NO_MOVE) move = getEntryMove(hit->data);
        writeEntry(*hit->entry, key, packHashEntryData(value, depth, moveDepth, move, age, bound));
        return getEntryAge(hit->data) != age;
    }
    HashEntry& victim = chooseVictim(bucket, age);
    // True when the entry did not yet count for this age; a check of 0 marks one not written since
    // the reset.
    const bool unused = getEntryAge(victim.data) != age || victim.check == 0;
    writeEntry(victim, key, packHashEntryData(value, depth, move == NO_MOVE ? NO_DEPTH : depth, move, age, bound));
    return unused;
}
