/*
 * Looks up the result of a king and pawn against king ending in a table of two-bit entries. The
 * position is first turned to one standard view, so that mirrored positions share an entry. The
 * value is for the side to move.
 */
#include "evaluation/kpk_bitbase.h"

#include <cassert>
#include <cstdint>

extern "C" const std::uint8_t kpkBitbase[KPK_BITBASE_BYTES];  // in kpk_bitbase_data.S

unsigned getKpkBitbaseIndex(const Position& position) {
    assert(isKpkMaterial(position));
    const Color us = position.activeColor;
    const Color them = opponent(us);

    // Turns the board so that the side to move plays up it, with its king on the queen's side.
    const int fileMirror = fileOf(position.kingSquare[us]) >= FILE_E ? 7 : 0;
    const auto turn = [&](Square square) { return relativeSquare(us, square) ^ fileMirror; };
    const auto turnPawn = [&](Color color) {
        const Bitboard pawn = position.piecesOfCode[PAWN | color];
        return pawn == 0 ? KPK_NO_PAWN : turn(lowestSquare(pawn));
    };
    return combineKpkBitbaseIndex(turn(position.kingSquare[us]), turn(position.kingSquare[them]), turnPawn(us),
                                  turnPawn(them));
}

int probeKpkBitbase(const Position& position) {
    const unsigned bit = getKpkBitbaseIndex(position);
    // Bit 12, for example, is found in byte 1 after a shift by 4. An entry must not straddle two
    // bytes, since only one is read.
    const unsigned entry = (kpkBitbase[bit / 8] >> (bit % 8)) & 3;
    if (entry == KPK_DRAW) return 0;
    return entry == KPK_WIN ? VALUE_KPK_WIN : -VALUE_KPK_WIN;
}
