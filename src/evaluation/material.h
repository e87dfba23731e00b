// What the material alone says about the stronger side's chances of winning.
#pragma once

#include "board/position.h"

// Scales are in sixteenths; 0 is a dead draw.
constexpr int SCALE_NONE = 16;

// One side's men, counted only as far as the rules care: one queen, one bishop of each square colour, else three.
struct Material {
    int queens;
    int rooks;
    int lightBishops;
    int darkBishops;
    int knights;
    int pawns;
};

// The endings whose scale depends on where the men stand.
enum class ScaleFunction {
    NONE,
    PAWNS_ONLY,
    TWO_KNIGHTS_VS_PAWNS,
    BISHOP_AND_PAWNS,
    ROOK_AND_PAWN_VS_BISHOP,
    ROOK_AND_PAWN_VS_ROOK,
    ROOK_AND_TWO_PAWNS_VS_ROOK,
    QUEEN_AND_PAWN_VS_QUEEN,
    QUEEN_AND_TWO_PAWNS_VS_QUEEN,
};

struct MaterialInfo {
    int scale;
    ScaleFunction scaleFunction;
};

Material getMaterial(const Position& position, Color color);

// Computed on demand: a table of all pairs would cost more to build and to miss in the processor's cache.
MaterialInfo materialInfo(const Material& strong, const Material& weak);
