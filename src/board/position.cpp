/*
 * Rebuilds the derived part of a position from its board and turns a position into text for the
 * log. The men are added one at a time to bitboards, counts and scores that start from zero, and
 * the hash keys and the check flag come last because they depend on those sums. The key functions
 * can also be called alone, to work out a key from scratch.
 */
#include "board/position.h"

#include "board/attacks.h"
#include "board/zobrist.h"
#include "common/log.h"
#include "common/text.h"

namespace {

// The home squares are mirrored for black: E1 is 4, and 4 ^ 56 = 60 is e8. Without the king at
// home both rights go, whatever the rooks do.
int getPossibleCastlingRights(const Position& position, Color color) {
    const auto holds = [&](Square square, PieceCode kind) {
        return position.board[relativeSquare(color, square)] == (kind | color);
    };
    if (!holds(E1, KING)) return 0;
    return (holds(H1, ROOK) ? shortCastlingRight(color) : 0) | (holds(A1, ROOK) ? longCastlingRight(color) : 0);
}

// Whether a double step over the en-passant square can have been the last move.
bool enPassantSquareIsPossible(const Position& position) {
    // With white to move and e6 given, black must have a pawn on e5, and e6 and e7 must be empty.
    // The rank test comes before the board look-ups and keeps their indices on the board.
    const Square square = position.enPassantSquare;
    const Color mover = opponent(position.activeColor);
    return square != NO_SQUARE && relativeRank(mover, square) == RANK_3 &&
           position.board[square + forwardStep(mover)] == (PAWN | mover) && position.board[square] == NO_PIECE &&
           position.board[square - forwardStep(mover)] == NO_PIECE;
}

// Only adds, so the fields must be cleared first and each man passed once; a second call for a
// square would count its man twice.
void recordMan(Position& position, PieceCode piece, Square square) {
    const Color color = colorOf(piece);
    position.allPieces |= squareBit(square);
    position.piecesOfColor[color] |= squareBit(square);
    position.piecesOfCode[piece] |= squareBit(square);
    position.pawnCount[color] += kindOf(piece) == PAWN;
    position.pieceCount[color] += kindOf(piece) != PAWN;
    if (kindOf(piece) == KING) position.kingSquare[color] = square;
    position.psqScore += color == WHITE ? pieceSquareTable[piece][square] : -pieceSquareTable[piece][square];
    position.materialSignature += materialIncrement[piece];
    position.phaseWeightSum += phaseWeight[piece];
}

// XOR makes the order of the men irrelevant, and an empty set gives 0.
HashKey combineKeysOfMen(const Position& position, Bitboard men) {
    HashKey key = 0;
    for (const Square square : lowestFirst(men)) key ^= zobristKeys[position.board[square]][square];
    return key;
}

}  // namespace

void initializePosition(Position& position) {
    PositionState& state = position;
    // The braces are evaluated in full before the assignment, so they can still read the old
    // fields. Those not named return to their defaults, which gives recordMan its zeros.
    state = {
        .activeColor = position.activeColor,
        .castlingRights = position.castlingRights &
                          (getPossibleCastlingRights(position, WHITE) | getPossibleCastlingRights(position, BLACK)),
        .enPassantSquare = enPassantSquareIsPossible(position) ? position.enPassantSquare : NO_SQUARE,
        .halfMoveClock = position.halfMoveClock,
    };
    // Belongs to Position rather than PositionState, so the assignment above did not clear it.
    position.piecesOfCode = {};
    for (Square square = A1; square <= H8; ++square) {
        if (position.board[square] != NO_PIECE) recordMan(position, position.board[square], square);
    }
    // Uses the castling rights and en-passant square as corrected above, so a right that was
    // dropped leaves no trace in the key.
    position.hashValue = calculateHashValue(position);
    position.pawnHashValue = calculatePawnHashValue(position);
    position.inCheck = !kingIsSafe(position, position.activeColor);
}

HashKey calculateHashValue(const Position& position) {
    const HashKey key = combineKeysOfMen(position, position.allPieces) ^ castlingKey(position.castlingRights) ^
                        enPassantKey(position.enPassantSquare);
    // Complementing the key makes the same men with the other side to move differ in every bit.
    return position.activeColor == WHITE ? key : ~key;
}

HashKey calculatePawnHashValue(const Position& position) {
    return combineKeysOfMen(position, getAllPawns(position));
}

std::string positionToText(const Position& position) {
    std::string text;
    // Starts at the eighth rank so that white's side ends up at the bottom.
    for (int rank = RANK_8; rank >= RANK_1; --rank) {
        for (int file = FILE_A; file <= FILE_H; ++file) text += pieceLetters[position.board[makeSquare(file, rank)]];
        text += '\n';
    }
    return text + (position.activeColor == WHITE ? "White to move" : "Black to move");
}

void logPosition(const Position& position) {
    logReport("%s\n", positionToText(position).c_str());
}

void logPositionAndHalt(const Position& position) {
    logPosition(position);
    haltWithMessage();
}
