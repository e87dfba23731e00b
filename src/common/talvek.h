// The vocabulary of the whole engine: squares, pieces, moves, scores and limits.
#pragma once

#include <array>
#include <cstdint>

constexpr int MAX_DEPTH = 64;   // plies from the root
constexpr int MAX_MOVES = 250;  // moves of one list
constexpr int MAX_THREADS = 4;

enum Color : int { WHITE, BLACK };

constexpr std::array<Color, 2> COLORS = {WHITE, BLACK};

constexpr Color opponent(Color color) {
    return static_cast<Color>(color ^ 1);
}

using Square = int;

// clang-format off
enum : Square {
    NO_SQUARE = -1,
    A1, B1, C1, D1, E1, F1, G1, H1,
    A2, B2, C2, D2, E2, F2, G2, H2,
    A3, B3, C3, D3, E3, F3, G3, H3,
    A4, B4, C4, D4, E4, F4, G4, H4,
    A5, B5, C5, D5, E5, F5, G5, H5,
    A6, B6, C6, D6, E6, F6, G6, H6,
    A7, B7, C7, D7, E7, F7, G7, H7,
    A8, B8, C8, D8, E8, F8, G8, H8,
};
// clang-format on

enum : int { FILE_A, FILE_B, FILE_C, FILE_D, FILE_E, FILE_F, FILE_G, FILE_H };
enum : int { RANK_1, RANK_2, RANK_3, RANK_4, RANK_5, RANK_6, RANK_7, RANK_8 };

constexpr Square makeSquare(int file, int rank) {
    return file + 8 * rank;
}

constexpr int fileOf(Square square) {
    return square & 7;
}

constexpr int rankOf(Square square) {
    return square >> 3;
}

// The square as the colour sees it from its own side of the board: black's a8 is its a1.
constexpr Square relativeSquare(Color color, Square square) {
    return square ^ (56 * color);
}

constexpr int relativeRank(Color color, Square square) {
    return rankOf(relativeSquare(color, square));
}

constexpr int forwardStep(Color color) {
    return color == WHITE ? 8 : -8;
}

// The kind of man in bits 1-3 and its colour in bit 0, so a kind alone is the code of the white man.
using PieceCode = int;

constexpr PieceCode NO_PIECE = 0;
constexpr PieceCode KING = 4, ROOK = 6, KNIGHT = 8, BISHOP = 10, PAWN = 12, QUEEN = 14;
constexpr PieceCode WHITE_KING = KING | WHITE, BLACK_KING = KING | BLACK;
constexpr PieceCode WHITE_ROOK = ROOK | WHITE, BLACK_ROOK = ROOK | BLACK;
constexpr PieceCode WHITE_KNIGHT = KNIGHT | WHITE, BLACK_KNIGHT = KNIGHT | BLACK;
constexpr PieceCode WHITE_BISHOP = BISHOP | WHITE, BLACK_BISHOP = BISHOP | BLACK;
constexpr PieceCode WHITE_PAWN = PAWN | WHITE, BLACK_PAWN = PAWN | BLACK;
constexpr PieceCode WHITE_QUEEN = QUEEN | WHITE, BLACK_QUEEN = QUEEN | BLACK;

constexpr PieceCode kindOf(PieceCode piece) {
    return piece & 14;
}

constexpr Color colorOf(PieceCode piece) {
    return static_cast<Color>(piece & 1);
}

constexpr bool isSlider(PieceCode piece) {
    return (piece & 2) != 0;
}

template <typename T>
struct ValuesByKind {
    T pawn{}, knight{}, bishop{}, rook{}, queen{}, king{};
};

// A table by PieceCode that holds the same for both colours.
template <typename T>
constexpr std::array<T, 16> tableByKind(const ValuesByKind<T>& values) {
    const auto& [pawn, knight, bishop, rook, queen, king] = values;
    return {T{}, T{}, T{}, T{}, king, king, rook, rook, knight, knight, bishop, bishop, pawn, pawn, queen, queen};
}

// A set of squares: bit n stands for square n.
using Bitboard = std::uint64_t;
using HashKey = std::uint64_t;

// From-square in bits 0-5, to-square in 6-11, kind of a promotion piece in 12-15: together the short form, which
// identifies the move. Bits 16-31 carry a signed value, usually the key that the move is sorted by.
using Move = std::int32_t;

constexpr Move NO_MOVE = 1600;  // a1 to b4, which no man can play
constexpr Move NULL_MOVE = 0;

constexpr Square getFromSquare(Move move) {
    return move & 63;
}

constexpr Square getToSquare(Move move) {
    return (move >> 6) & 63;
}

constexpr PieceCode getNewPiece(Move move) {
    return (move >> 12) & 15;
}

constexpr int getMoveValue(Move move) {
    return move >> 16;
}

constexpr std::uint16_t getShortMove(Move move) {
    return static_cast<std::uint16_t>(move);
}

constexpr Move getPackedMove(Square from, Square to, PieceCode newPiece = NO_PIECE) {
    return from | to << 6 | newPiece << 12;
}

constexpr Move makeMoveWithValue(Square from, Square to, PieceCode newPiece, int value) {
    return getPackedMove(from, to, newPiece) | value << 16;
}

constexpr void setMoveValue(Move& move, int value) {
    move = getShortMove(move) | value << 16;
}

constexpr bool movesAreEqual(Move first, Move second) {
    return getShortMove(first) == getShortMove(second);
}

// Scores are centipawns for the side to move. Mate in n plies is VALUE_MATE - n.
constexpr int VALUE_MATE = 30000;
constexpr int VALUE_MATED = -VALUE_MATE;
constexpr int VALUE_MATE_THRESHOLD = 29900;  // from here on a score is a distance from the root
constexpr int VALUE_CP_LIMIT = 29500;        // beyond this a score is shown as a mate

// An opening and an endgame value in one int, so that one addition sums both.
using PackedScore = std::int32_t;

constexpr PackedScore packScore(int opening, int endgame) {
    return opening + endgame * 65536;
}

constexpr int getOpeningValue(PackedScore score) {
    return static_cast<std::int16_t>(score);
}

constexpr int getEndgameValue(PackedScore score) {
    return (score + 0x8000) >> 16;
}
