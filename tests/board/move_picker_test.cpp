/*
 * Checks which moves the staged pickers hand out and in what order, and that move generation and
 * the legality test agree. Fixed positions pin the exact order of the stages. Random positions
 * compare the check list, the check test and the legality test with the generated legal moves.
 */
#include "board/move_picker.h"

#include <gtest/gtest.h>

#include <set>

#include "board/attacks.h"
#include "board/fen.h"
#include "board/legal_moves.h"
#include "board/make_move.h"
#include "common/text.h"
#include "support/positions.h"

namespace {

// Empties the picker, up to the NO_MOVE that marks its end, into one line of text.
std::string drain(MovePicker& picker) {
    std::string moves;
    for (Move move; (move = getNextMove(picker)) != NO_MOVE;) moves += moveToCoordinateText(move) + ' ';
    return std::string(trimText(moves));
}

// A killer carries the moving piece in its value.
Move killerOf(std::string_view text, PieceCode piece) {
    Move move = moveOf(text);
    setMoveValue(move, piece);
    return move;
}

}  // namespace

TEST(MovePicker, EachListHasItsStages) {
    const Position position = positionOf("7k/P7/2P1p3/3p1p2/1p6/2N5/8/K7 w - - 0 1");
    // The first killer names a bishop, but a knight stands on c3. The capture list below therefore
    // has c3b5 and not c3e2.
    const KillerMoves killers = {killerOf("c3e2", BISHOP), killerOf("c3b5", KNIGHT), killerOf("a1a2", KING), NO_MOVE};
    MovePicker picker;

    initializeSearchPicker(picker, position, killers, NO_HISTORY, moveOf("a1b1"));
    // Taking d5 costs a knight for a pawn, since e6 guards it, so c3d5 comes last here and is
    // missing from the two shorter lists.
    EXPECT_EQ(drain(picker), "a1b1 a7a8q c3b5 c3e2 c3a2 c3d1 c3b1 c3e4 c3a4 a1b2 a1a2 c6c7 a7a8r a7a8b a7a8n c3d5");
    initializeCaptureCheckPicker(picker, position, killers, NO_HISTORY, moveOf("a1b1"));
    EXPECT_EQ(drain(picker), "a1b1 a7a8q c3b5 c6c7");
    initializeQuiescencePicker(picker, position, NO_HISTORY, 0);
    EXPECT_EQ(drain(picker), "a7a8q");
}

TEST(MovePicker, EvasionsPutTheHashMoveFirstAndLossesLast) {
    // The rook on e8 gives check, and the king has no square. Taking the rook and blocking on e2
    // are the two answers.
    const Position position = positionOf("4r2k/8/8/7B/8/8/3P1P2/3RKR2 w - - 0 1");
    MovePicker picker;
    initializeSearchPicker(picker, position, NO_KILLERS, NO_HISTORY, NO_MOVE);
    EXPECT_EQ(drain(picker), "h5e8 h5e2");
    initializeSearchPicker(picker, position, NO_KILLERS, NO_HISTORY, moveOf("h5e2"));
    EXPECT_EQ(drain(picker), "h5e2 h5e8");
}

TEST(MovePicker, CheckListHoldsEveryCheck) {
    forEachRandomPosition(30, [](const Position& position) {
        MovePicker picker;
        initializeCheckPicker(picker, position, NO_HISTORY);
        const std::string picked = drain(picker);
        for (const Move move : generateLegalMoves(position)) {
            Position after = position;
            playMove(after, move);
            if (!isEnPassantCapture(move, position)) {
                ASSERT_EQ(moveGivesCheck(move, position), after.inCheck) << getFen(position);
            }
            // Tests one direction: a checking move must be in the list, but the list may hold
            // others too.
            ASSERT_TRUE(!after.inCheck || picked.find(moveToCoordinateText(move)) != std::string::npos)
                << getFen(position);
        }
    });
}

// A move from the transposition table can be any word at all.
TEST(LegalMoves, NoOtherWordIsLegal) {
    int visited = 0;
    forEachRandomPosition(4, [&](const Position& position) {
        // One position in sixteen is enough, as each costs 65,536 legality tests.
        if (++visited % 16 != 0) return;
        std::set<Move> generated;
        // Drops the value, so that the moves compare equal to bare 16-bit words.
        for (const Move move : generateLegalMoves(position)) generated.insert(getShortMove(move));
        std::set<Move> accepted;
        for (Move word = 0; word <= 0xffff; ++word) {
            if (isLegalMove(position, word)) accepted.insert(word);
        }
        ASSERT_EQ(accepted, generated) << getFen(position);
    });
}
