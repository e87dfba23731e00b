// What the pawns alone decide, and the hash table that saves working it out again.
#pragma once

#include <array>
#include <cstdint>

#include "board/position.h"

// The skeleton of one colour's pawns.
struct PawnSets {
    Bitboard doubled;  // with an own pawn ahead on the file
    Bitboard passed;
    Bitboard backwardPawns;   // isolated pawns among them
    Bitboard candidates;      // on a half-open file, with support at hand
    Bitboard defendedRammed;  // far advanced, and held up by nothing but the pawn in front
    Bitboard supportedPawns;  // beside a pawn, or defended by one
    Bitboard pawnBarrier;     // squares from which a pawn will never get through
    Bitboard holes;           // centre squares that no own pawn can ever attack
    Bitboard attackSpan;      // squares attacked now or after a safe step
};

using PawnStructure = ByColor<PawnSets>;

// One cache line. All zeros is both the empty entry and the right one for a board without pawns, whose key is 0.
struct alignas(64) PawnHashEntry {
    HashKey key;
    Bitboard passedPawns;  // of both colours
    ByColor<Bitboard> holes;
    ByColor<Bitboard> pawnAttackSpans;
    PackedScore pawnScore;  // white minus black
    // By a bishop's colour, then dark and light squares: the enemy pawns that it can attack against the own pawns in
    // its way.
    ByColor<std::array<std::int8_t, 2>> pawnColorBalance;
    ByColor<std::uint8_t> filesWithPawn;  // a bit for each
    ByColor<bool> hasPassedOrCandidate;
};

using PawnHashtable = std::array<PawnHashEntry, 65536>;

PawnStructure computePawnStructure(const Position& position);
PawnHashEntry makePawnHashEntry(const Position& position);

inline PawnHashEntry& getPawnHashSlot(PawnHashtable& table, const Position& position) {
    return table[static_cast<std::uint16_t>(position.pawnHashValue)];
}

inline const PawnHashEntry& probePawnHashtable(PawnHashtable& table, const Position& position) {
    PawnHashEntry& entry = getPawnHashSlot(table, position);
    if (entry.key != position.pawnHashValue) entry = makePawnHashEntry(position);
    return entry;
}
