// How poorly the pawns shelter a king, and the cache of these values.
#pragma once

#include "board/position.h"
#include "board/zobrist.h"
#include "evaluation/value_cache.h"

using KingShelterCache = ValueCache<19>;

// A penalty in centipawns. While the king may castle, half of it is that of the best place within its reach.
int computeKingShelterValue(const Position& position, Color color);

inline HashKey getPawnKingHashKey(const Position& position, Color color) {
    const int rights = 16 * (color + 1) + (position.castlingRights & castlingRightsOfColor(color));
    return position.pawnHashValue ^ zobristKeys[color][position.kingSquare[color]] ^ zobristKeys[2][rights];
}

inline int getKingShelterValue(const Position& position, Color color, KingShelterCache& cache) {
    return cache.lookUp(getPawnKingHashKey(position, color), [&] { return computeKingShelterValue(position, color); });
}
