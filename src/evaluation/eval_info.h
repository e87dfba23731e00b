// The work record of one evaluation: what the terms find out for the terms after them.
#pragma once

#include "board/piece_attacks.h"
#include "evaluation/pawn_structure.h"

// The squares that one colour attacks. Its king's do not count.
struct SideAttacks {
    Bitboard pawns, knights, bishops, rooks, queens;
    Bitboard withoutQueens;
    Bitboard attackedSquares;
};

// One colour's pieces that bear on the zone of the enemy king.
struct KingAttack {
    int kingAttackers;
    int weight;
    int kingZoneAttacks;  // on the squares next to the king
};

struct EvalInfo {
    const PawnHashEntry* pawns;
    ByColor<SideAttacks> attacks;
    ByColor<KingAttack> kingAttack;
};

// The colour's men that none of its pawns protects.
inline Bitboard getUnprotectedMen(const Position& position, const EvalInfo& info, Color color) {
    return position.piecesOfColor[color] & ~info.attacks[color].pawns;
}

// To the evaluation, a bishop looks through its own queens.
template <Color Us, PieceCode Kind>
Bitboard getEvaluatedAttacks(const Position& position, Square square) {
    const Bitboard transparent = Kind == BISHOP ? position.piecesOfCode[QUEEN | Us] : 0;
    return getPieceAttacks(Kind, square, position.allPieces ^ transparent);
}
