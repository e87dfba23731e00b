/*
 * Plays moves on positions from random games and compares the position that makeMove updates step
 * by step with one computed afresh. Unmaking must then give back the starting position, field by
 * field. A second test follows the half-move clock and the record of the captured piece through
 * single moves.
 */
#include "board/make_move.h"

#include <gtest/gtest.h>

#include "board/attacks.h"
#include "board/fen.h"
#include "board/legal_moves.h"
#include "common/text.h"
#include "support/positions.h"

TEST(MakeMove, KeepsEveryDerivedFieldAndUnmakeRestoresThem) {
    BoardContext context;
    forEachRandomPosition(30, [&](const Position& position) {
        setContextPosition(context, position);
        MoveList moves = generateLegalMoves(position);
        if (position.inCheck) {
            // In check no null move is tried. The quick escape test must agree with the full move
            // list instead.
            ASSERT_EQ(kingCanEscapeCheck(position), moves.moveCount > 0) << getFen(position);
        } else {
            appendMove(moves, NULL_MOVE);
        }
        for (const Move move : moves) {
            ASSERT_TRUE(makeMove(context, move));
            Position rebuilt = context.position;
            // Works on a copy, so the comparison sets recomputed fields against those that
            // makeMove kept up.
            initializePosition(rebuilt);
            ASSERT_TRUE(context.position == rebuilt) << getFen(position) << ' ' << moveToLongText(move);
            unmakeMove(context);
            ASSERT_TRUE(context.position == position) << getFen(position) << ' ' << moveToLongText(move);
        }
    });
}

TEST(MakeMove, KeepsTheHalfMoveClock) {
    // The clock starts at 7. A quiet rook move makes it 8 and a null move leaves it, while a
    // capture, a pawn move and castling each reset it to 0.
    const std::pair<Move, int> cases[] = {
        {moveOf("a1b1"), 8}, {NULL_MOVE, 7}, {moveOf("a1a8"), 0}, {moveOf("e2e3"), 0}, {moveOf("e1g1"), 0}};
    BoardContext context;
    setContextPosition(context, positionOf("r3k3/8/8/8/8/8/4P3/R3K2R w KQq - 7 20"));
    for (const auto& [move, clock] : cases) {
        makeMove(context, move);
        EXPECT_EQ(context.position.halfMoveClock, clock) << moveToLongText(move);
        // Each move is unmade before the next, so its record is at index 0.
        EXPECT_EQ(context.undoRecords[0].capturedPiece, move == moveOf("a1a8") ? BLACK_ROOK : NO_PIECE);
        unmakeMove(context);
    }
}
