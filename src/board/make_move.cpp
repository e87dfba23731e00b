/*
 * Plays moves on a position and takes them back, changing hash keys, scores and counts by the
 * difference rather than computing them afresh. makeSearchMove records the old key and the men
 * concerned, then applyMove does the work; unmakeMove copies the saved PositionState back, and
 * restoreBoard repairs `board` and `piecesOfCode`, which that copy does not cover. The record's
 * `previous` must therefore be saved at the same ply before makeSearchMove runs. Inside applyMove,
 * `allPieces` and `inCheck` stay old until the end, and some steps rely on that. playMove takes
 * the same path without a record.
 */
#include "board/make_move.h"

#include <limits>

#include "board/attacks.h"
#include "board/zobrist.h"

namespace {

// The rights that survive a move from or to the square.
constexpr auto castlingMask = tabulate<64>([](Square square) {
    // A square on neither back rank is viewed from black's side, where it still lies on ranks 2 to
    // 7, so it gets the default and keeps all rights.
    const Color color = rankOf(square) == RANK_1 ? WHITE : BLACK;
    switch (relativeSquare(color, square)) {
        case A1: return 15 & ~longCastlingRight(color);
        case E1: return 15 & ~castlingRightsOfColor(color);
        case H1: return 15 & ~shortCastlingRight(color);
        default: return 15;
    }
});

constexpr Square castlingRookOrigin(Square kingTarget) {
    // A king bound for g8 takes the rook from h8, one bound for c8 the rook from a8.
    return makeSquare(fileOf(kingTarget) == FILE_G ? FILE_H : FILE_A, rankOf(kingTarget));
}

// A FEN can start a counter at the largest int.
void advanceCounter(int& counter) {
    if (counter < std::numeric_limits<int>::max()) ++counter;
}

// The score is kept from white's side, so black's values are subtracted.
template <Color Us>
void addToPsqScore(Position& position, PackedScore value) {
    position.psqScore += Us == WHITE ? value : -value;
}

// Puts a man on the board or takes it off, leaving the PositionState alone.
void placeOnBoard(Position& position, PieceCode piece, Square square) {
    position.board[square] = piece;
    position.piecesOfCode[piece] ^= squareBit(square);
}

// The man must really stand there: the bit is toggled, so lifting an absent man would add it to
// the set.
void liftFromBoard(Position& position, PieceCode piece, Square square) {
    position.board[square] = NO_PIECE;
    position.piecesOfCode[piece] ^= squareBit(square);
}

// The target must be empty by now, or the man there would vanish from `board` yet stay in its
// sets; applyMove removes a captured man first. `pawnHashValue` is left to finishPawnMove, and
// `allPieces` to the end of applyMove.
template <Color Us>
void moveMan(Position& position, PieceCode piece, Square from, Square to) {
    liftFromBoard(position, piece, from);
    placeOnBoard(position, piece, to);
    position.piecesOfColor[Us] ^= squareSet(from, to);
    position.hashValue ^= zobristKeys[piece][from] ^ zobristKeys[piece][to];
    addToPsqScore<Us>(position, pieceSquareTable[piece][to] - pieceSquareTable[piece][from]);
}

template <Color Us>
void removeMan(Position& position, PieceCode piece, Square square) {
    liftFromBoard(position, piece, square);
    position.piecesOfColor[Us] ^= squareBit(square);

    position.hashValue ^= zobristKeys[piece][square];
    addToPsqScore<Us>(position, -pieceSquareTable[piece][square]);
    // Pawns have a count and a hash of their own and enter neither the material signature nor the
    // phase sum.
    if (piece == (PAWN | Us)) {
        position.pawnCount[Us] -= 1;
        position.pawnHashValue ^= zobristKeys[piece][square];
    } else {
        position.pieceCount[Us] -= 1;
        position.materialSignature -= materialIncrement[piece];
        position.phaseWeightSum -= phaseWeight[piece];
    }
}

// Runs after the pawn has been moved to the last rank and its key for that square has gone into
// `pawnHashValue`. removeMan takes that key out again, so in the end the pawn hash has lost just
// the pawn's origin.
template <Color Us>
void promotePawn(Position& position, PieceCode piece, Square square) {
    removeMan<Us>(position, PAWN | Us, square);
    placeOnBoard(position, piece, square);
    position.piecesOfColor[Us] ^= squareBit(square);
    position.pieceCount[Us] += 1;
    position.hashValue ^= zobristKeys[piece][square];
    addToPsqScore<Us>(position, pieceSquareTable[piece][square]);
    position.materialSignature += materialIncrement[piece];
    position.phaseWeightSum += phaseWeight[piece];
}

void passTurn(Position& position, Color next) {
    // The complement marks the side to move, and a second one cancels it. The key of the old
    // en-passant square must go out before the square is forgotten.
    position.hashValue = ~position.hashValue ^ enPassantKey(position.enPassantSquare);
    position.enPassantSquare = NO_SQUARE;
    position.activeColor = next;
}

void updateCastlingRights(Position& position, Square from, Square to) {
    if (position.castlingRights == 0) return;
    // Both squares count, since a rook may be captured at home. With all rights present, a rook
    // going from h1 to h8 costs white the short right through `from` and black the short right
    // through `to`.
    const int rights = position.castlingRights & castlingMask[from] & castlingMask[to];
    position.hashValue ^= castlingKey(position.castlingRights) ^ castlingKey(rights);
    position.castlingRights = rights;
}

// Needs the pawn on its target already. The en-passant square comes as an argument because
// passTurn has cleared it in the position.
template <Color Us>
void finishPawnMove(Position& position, Move move, Square enPassantSquare) {
    const Square from = getFromSquare(move);
    const Square to = getToSquare(move);
    position.halfMoveClock = 0;
    position.pawnHashValue ^= zobristKeys[PAWN | Us][from] ^ zobristKeys[PAWN | Us][to];
    if (to == from + 2 * forwardStep(Us)) {
        position.enPassantSquare = getCrossedSquare(move);
        position.hashValue ^= enPassantKey(position.enPassantSquare);
    } else if (to == enPassantSquare) {
        // This victim does not stand on the target, so the capture step of applyMove missed it:
        // after e5 takes d6 it is removed from d5.
        removeMan<opponent(Us)>(position, PAWN | opponent(Us), getEnPassantVictim(move));
    } else if (getNewPiece(move) != NO_PIECE) {
        promotePawn<Us>(position, getNewPiece(move) | Us, to);
    }
}

// False when the king starts on or crosses an attacked square. `inCheck` and `allPieces` are not updated yet.
template <Color Us>
bool finishCastling(Position& position, Move move) {
    const Square crossed = getCrossedSquare(move);
    moveMan<Us>(position, ROOK | Us, castlingRookOrigin(getToSquare(move)), crossed);
    position.halfMoveClock = 0;
    // `inCheck` still speaks of the castling side before the move. In the old `allPieces` the king
    // still stands on its origin and could hide a rook attacking along the back rank, but such a
    // rook already gives check. The king's target is left to kingIsSafe in applyMove.
    return !position.inCheck && !isAttacked(position, crossed, opponent(Us), position.allPieces);
}

// False when the move is illegal.
template <Color Us>
[[gnu::noinline]] bool applyMove(Position& position, Move move) {
    const Square from = getFromSquare(move);
    const Square to = getToSquare(move);
    const PieceCode mover = position.board[from];
    const PieceCode captured = position.board[to];
    // Read before passTurn, which clears it.
    const Square enPassantSquare = position.enPassantSquare;

    passTurn(position, opponent(Us));
    updateCastlingRights(position, from, to);
    if (captured != NO_PIECE) {
        // Must come before moveMan, which overwrites the target square.
        removeMan<opponent(Us)>(position, captured, to);
        position.halfMoveClock = 0;
    } else {
        advanceCounter(position.halfMoveClock);
    }
    moveMan<Us>(position, mover, from, to);

    bool pathIsSafe = true;
    if (mover == (PAWN | Us)) {
        finishPawnMove<Us>(position, move, enPassantSquare);
    } else if (mover == (KING | Us)) {
        position.kingSquare[Us] = to;
        if (isCastlingStep(move)) pathIsSafe = finishCastling<Us>(position, move);
    }
    position.allPieces = position.piecesOfColor[WHITE] | position.piecesOfColor[BLACK];

    // Only a man that leaves one of its king's lines can expose it; an en-passant victim leaves too.
    const bool mayExposeKing = position.inCheck || mover == (KING | Us) || to == enPassantSquare ||
                               testSquare(pieceMoves[QUEEN][position.kingSquare[Us]], from);
    // Has to follow `mayExposeKing`, which reads the mover's own check state. From here on
    // `inCheck` speaks of the side that is now to move, and the next applyMove reads it as that
    // mover's.
    position.inCheck = !kingIsSafe(position, opponent(Us));
    return pathIsSafe && (!mayExposeKing || kingIsSafe(position, Us));
}

bool applyMove(Position& position, Move move) {
    return position.activeColor == WHITE ? applyMove<WHITE>(position, move) : applyMove<BLACK>(position, move);
}

// Puts the men back where they stood; the PositionState has been restored already.
void restoreBoard(Position& position, const UndoRecord& record) {
    const Move move = record.move;
    const Square to = getToSquare(move);
    // After a promotion this is the new piece while the record holds the pawn, so the two sets are
    // changed separately.
    const PieceCode arrived = position.board[to];
    position.piecesOfCode[arrived] ^= squareBit(to);
    placeOnBoard(position, record.movedPiece, getFromSquare(move));
    position.board[to] = record.capturedPiece;

    if (record.capturedPiece != NO_PIECE) {
        position.piecesOfCode[record.capturedPiece] ^= squareBit(to);
    } else if (isEnPassantCapture(move, position)) {
        // `activeColor` is the mover's again, as the state has been restored, so the victim is of
        // the other colour.
        placeOnBoard(position, PAWN | opponent(position.activeColor), getEnPassantVictim(move));
    } else if (isCastling(move, position)) {
        liftFromBoard(position, ROOK | position.activeColor, getCrossedSquare(move));
        placeOnBoard(position, ROOK | position.activeColor, castlingRookOrigin(to));
    }
}

}  // namespace

bool makeSearchMove(BoardContext& context, Move move) {
    assert(context.ply < MAX_LINE_LENGTH);
    Position& position = context.position;
    UndoRecord& record = context.undoRecords[context.ply];
    // The key is that of the position being left; at ply 0 it goes to index GAME_HISTORY_LENGTH.
    context.hashKeyHistory[GAME_HISTORY_LENGTH + context.ply] = position.hashValue;
    context.ply += 1;
    record.move = move;
    if (move == NULL_MOVE) {
        // `movedPiece` keeps its old content, as unmakeMove does not call restoreBoard for a null
        // move. `inCheck` may stay false: the passing side is not in check, and neither is its
        // opponent, which has just moved.
        record.capturedPiece = NO_PIECE;
        passTurn(position, opponent(position.activeColor));
        return true;
    }
    // Both men are read before applyMove changes the board.
    record.movedPiece = position.board[getFromSquare(move)];
    record.capturedPiece = position.board[getToSquare(move)];
    return applyMove(position, move);
}

void unmakeMove(BoardContext& context) {
    assert(context.ply > 0);
    const UndoRecord& record = context.undoRecords[--context.ply];
    // The reference to the base limits the assignment to the PositionState, hash keys, counts and
    // clocks included, so only the placement of men is left to undo.
    PositionState& state = context.position;
    state = record.previous;
    if (record.move != NULL_MOVE) restoreBoard(context.position, record);
}

bool playMove(Position& position, Move move) {
    // Asked before the move, because applyMove hands the turn over; the number grows only after
    // black's moves.
    if (position.activeColor == BLACK) advanceCounter(position.moveNumber);
    return applyMove(position, move);
}
