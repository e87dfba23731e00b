// A chess position, with everything that move generation and evaluation want to know about it at once.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "board/bitboard.h"
#include "common/weights.h"

constexpr int WHITE_SHORT_CASTLING = 1;
constexpr int WHITE_LONG_CASTLING = 2;
constexpr int BLACK_SHORT_CASTLING = 4;
constexpr int BLACK_LONG_CASTLING = 8;

constexpr int shortCastlingRight(Color color) {
    return color == WHITE ? WHITE_SHORT_CASTLING : BLACK_SHORT_CASTLING;
}

constexpr int longCastlingRight(Color color) {
    return color == WHITE ? WHITE_LONG_CASTLING : BLACK_LONG_CASTLING;
}

constexpr int castlingRightsOfColor(Color color) {
    return shortCastlingRight(color) | longCastlingRight(color);
}

// The part of a position that is cheaper to copy back than to work out again when a move is taken back.
struct PositionState {
    Color activeColor = WHITE;
    int castlingRights = 0;
    Square enPassantSquare = NO_SQUARE;  // set after every double step, whether or not a pawn can capture
    int halfMoveClock = 0;

    // The rest follows from the board and the fields above.
    HashKey hashValue = 0;
    HashKey pawnHashValue = 0;
    Bitboard allPieces = 0;
    ByColor<Bitboard> piecesOfColor{};
    ByColor<Square> kingSquare{};
    ByColor<int> pieceCount{};  // the men other than pawns, the king included
    ByColor<int> pawnCount{};
    std::uint32_t materialSignature = 0;  // four bits for each PieceCode but kings and pawns
    int phaseWeightSum = 0;
    PackedScore psqScore = 0;  // white minus black
    bool inCheck = false;      // of the side to move

    bool operator==(const PositionState&) const = default;
};

struct Position : PositionState {
    std::array<Bitboard, 16> piecesOfCode{};
    BySquare<PieceCode> board{};
    int moveNumber = 1;

    bool operator==(const Position&) const = default;
};

// The currency of exchanges and move ordering. Options do not change it.
inline constexpr auto pieceValue = tableByKind<int>({
    .pawn = std::max(DEFAULT_WEIGHTS.pawnOpening, DEFAULT_WEIGHTS.pawnEndgame),
    .knight = std::max(DEFAULT_WEIGHTS.knightOpening, DEFAULT_WEIGHTS.knightEndgame),
    .bishop = std::max(DEFAULT_WEIGHTS.bishopOpening, DEFAULT_WEIGHTS.bishopEndgame),
    .rook = std::max(DEFAULT_WEIGHTS.rookOpening, DEFAULT_WEIGHTS.rookEndgame),
    .queen = std::max(DEFAULT_WEIGHTS.queenOpening, DEFAULT_WEIGHTS.queenEndgame),
    .king = VALUE_MATE,
});

inline constexpr auto phaseWeight = tableByKind<int>({.knight = 1, .bishop = 1, .rook = 2, .queen = 4});

constexpr int materialShift(PieceCode piece) {
    return tableByKind<int>({.knight = 8, .bishop = 12, .rook = 4, .queen = 0})[piece] + 16 * colorOf(piece);
}

inline constexpr auto materialIncrement = tabulate<16>(
    [](PieceCode piece) { return phaseWeight[piece] == 0 ? 0 : std::uint32_t{1} << materialShift(piece); });

// By PieceCode and square, for the man's own side. The evaluation fills it before any position is set up.
inline std::array<BySquare<PackedScore>, 16> pieceSquareTable;

// Drops castling rights and an en-passant square that the board contradicts, and rebuilds every derived field.
void initializePosition(Position& position);

HashKey calculateHashValue(const Position& position);
HashKey calculatePawnHashValue(const Position& position);

// The board as eight lines of letters, and the side to move.
std::string positionToText(const Position& position);
void logPosition(const Position& position);
void logPositionAndHalt(const Position& position);

// Whether the side to move has a pawn there that is one step from promoting.
inline bool promotesFrom(const Position& position, Square from) {
    return testSquare(position.piecesOfCode[PAWN | position.activeColor] & seventhRank(position.activeColor), from);
}

inline int getNumberOfPieces(const Position& position, Color color) {
    return position.pieceCount[color];
}

inline int menCount(const Position& position, Color color) {
    return position.pieceCount[color] + position.pawnCount[color];
}

// For queens, rooks, bishops and knights.
inline int getPieceCount(const Position& position, PieceCode piece) {
    return static_cast<int>((position.materialSignature >> materialShift(piece)) & 15);
}

// Adding the colour lets the compiler fold the kind into the address, which ORing it does not.
inline Bitboard getMen(const Position& position, PieceCode kind, Color color) {
    return position.piecesOfCode[static_cast<std::size_t>(color) + kind];
}

inline Bitboard getStraightSliders(const Position& position, Color color) {
    return getMen(position, ROOK, color) | getMen(position, QUEEN, color);
}

inline Bitboard getDiagonalSliders(const Position& position, Color color) {
    return getMen(position, BISHOP, color) | getMen(position, QUEEN, color);
}

inline Bitboard getAllPawns(const Position& position) {
    return position.piecesOfCode[WHITE_PAWN] | position.piecesOfCode[BLACK_PAWN];
}

inline bool isEnPassantCapture(Move move, const Position& position) {
    return getToSquare(move) == position.enPassantSquare && kindOf(position.board[getFromSquare(move)]) == PAWN;
}

// The square of the pawn that an en-passant capture takes.
constexpr Square getEnPassantVictim(Move move) {
    return makeSquare(fileOf(getToSquare(move)), rankOf(getFromSquare(move)));
}

// Whether a king that makes this move castles.
constexpr bool isCastlingStep(Move move) {
    return getToSquare(move) == getFromSquare(move) + 2 || getToSquare(move) == getFromSquare(move) - 2;
}

inline bool isCastling(Move move, const Position& position) {
    return kindOf(position.board[getFromSquare(move)]) == KING && isCastlingStep(move);
}

// The square that a double step or a castling king passes over.
constexpr Square getCrossedSquare(Move move) {
    return (getFromSquare(move) + getToSquare(move)) / 2;
}

inline bool isQuietMove(Move move, const Position& position) {
    return position.board[getToSquare(move)] == NO_PIECE && getNewPiece(move) == NO_PIECE &&
           !isEnPassantCapture(move, position);
}
