/*
 * Checks the evaluation against listed scores, against properties that must hold whatever the
 * scores are, and against counts over the material rules. The fixture gives each test its own
 * tables, and evaluate() uses them for every call, so within a test later positions can meet what
 * earlier ones stored. Two tests alter those entries to compare a fresh calculation with a stored
 * one. The tests of the constant tables need no fixture.
 */
#include "evaluation/evaluation.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "board/fen.h"
#include "evaluation/material.h"
#include "evaluation/tables.h"
#include "support/cases.h"
#include "support/positions.h"

namespace {

class Evaluation : public testing::Test {
protected:
    int evaluate(const Position& position) { return evaluatePositionUncached(position, *tables, DEFAULT_WEIGHTS); }

    std::unique_ptr<EvaluationTables> tables = std::make_unique<EvaluationTables>();
};

// A square number xor 56 flips the rank and keeps the file (12 becomes 52); a piece code xor 1
// changes its colour. The two halves of the four castling bits trade places, so 0b0110 becomes
// 0b1001. NO_SQUARE must not be flipped, hence the check. initializePosition comes last so that it
// sees the finished fields.
Position mirrorColors(const Position& position) {
    Position mirror;
    for (const Square square : lowestFirst(position.allPieces)) mirror.board[square ^ 56] = position.board[square] ^ 1;
    mirror.activeColor = opponent(position.activeColor);
    mirror.castlingRights = position.castlingRights >> 2 | (position.castlingRights & 3) << 2;
    if (position.enPassantSquare != NO_SQUARE) mirror.enPassantSquare = position.enPassantSquare ^ 56;
    initializePosition(mirror);
    return mirror;
}

// Unpacks nine bits into fields of 1, 2, 1, 1, 2 and 2 bits: 300 gives {0, 2, 1, 0, 1, 2}. The
// last field has no mask and relies on bits staying below 512.
Material materialOf(int bits) {
    return {bits & 1, bits >> 1 & 3, bits >> 3 & 1, bits >> 4 & 1, bits >> 5 & 3, bits >> 7};
}

}  // namespace

TEST_F(Evaluation, GivesTheKnownValues) {
    for (const auto& row : readCases("evaluations.tsv", '\t'))
        EXPECT_EQ(evaluate(positionOf(row[0])), std::stoi(row[1])) << row[0];
}

TEST_F(Evaluation, ScoresAPositionAndItsColourMirrorAlike) {
    forEachRandomPosition(100, [&](const Position& position) {
        ASSERT_EQ(evaluate(position), evaluate(mirrorColors(position))) << getFen(position);
    });
}

TEST_F(Evaluation, AHitGivesWhatAMissGives) {
    forEachRandomPosition(40, [&](const Position& position) {
        const int asFound = evaluate(position);  // perhaps from the entries of other positions with these pawns
        // No value equals its own complement, so the pawn entry cannot match. With the shelter
        // slots cleared too, the next evaluation has to start afresh, and the one after it can use
        // what that stored.
        getPawnHashSlot(tables->pawnHashtable, position).key = ~position.pawnHashValue;
        for (const Color color : COLORS) tables->kingShelterCache.slotOf(getPawnKingHashKey(position, color)) = 0;
        ASSERT_EQ(evaluate(position), asFound) << getFen(position);
        ASSERT_EQ(evaluate(position), asFound) << getFen(position);
    });
}

TEST_F(Evaluation, AnEmptyPawnEntryIsThatOfABoardWithoutPawns) {
    const Position position = positionOf("3rk3/8/2n5/8/8/2B5/8/R3K3 w - - 0 1");
    // The tables are new, so this score rests on a pawn entry that nothing has filled.
    const int fromEmptyEntry = evaluate(position);
    getPawnHashSlot(tables->pawnHashtable, position).key = 1;
    EXPECT_EQ(evaluate(position), fromEmptyEntry);
}

TEST(EvaluationTables, HoldTheirCheckValues) {
    const std::tuple<PieceCode, Square, int, int> pieceSquares[] = {
        {WHITE_KNIGHT, E4, 353, 362}, {WHITE_KNIGHT, A8, 203, 312}, {BLACK_KNIGHT, E5, 353, 362},
        {WHITE_PAWN, E4, 113, 112},   {WHITE_BISHOP, A1, 334, 318}, {WHITE_BISHOP, B2, 352, 330},
        {WHITE_QUEEN, D1, 984, 1084}, {WHITE_KING, G1, 38, -48},
    };
    for (const auto& [piece, square, opening, endgame] : pieceSquares) {
        EXPECT_EQ(pieceSquareTable[piece][square], packScore(opening, endgame)) << piece << " on " << square;
    }
    // From 40 to 60 the samples climb 12 per index, 255 to 495; then 500 is the cap.
    const std::pair<int, int> dangers[] = {{2, 0},    {3, 1},    {7, 7},    {12, 23},  {20, 64}, {30, 144},
                                           {40, 255}, {50, 375}, {60, 495}, {61, 500}, {99, 500}};
    for (const auto& [index, danger] : dangers) EXPECT_EQ(kingDanger[index], danger);
    EXPECT_EQ(rookTrapSquares[H8], squareSet(F8, G8));
    EXPECT_EQ(squareOfPawn[BLACK][H2], squareSet(G1, G2, H1, H2));
}

TEST(EvaluationTables, MaterialRulesGiveTheKnownCounts) {
    std::map<int, int> scales;
    std::array<int, 9> functions{};
    // Pairs each material of one side with each of the other; both sets of counts below add up to
    // 262,144.
    for (int pair = 0; pair < 512 * 512; ++pair) {
        const MaterialInfo info = materialInfo(materialOf(pair % 512), materialOf(pair / 512));
        scales[info.scale] += 1;
        functions[static_cast<int>(info.scaleFunction)] += 1;
    }
    EXPECT_EQ(scales,
              (std::map<int, int>{{0, 3565}, {1, 35680}, {2, 4066}, {4, 345}, {8, 4440}, {12, 1008}, {16, 213040}}));
    EXPECT_EQ(functions, (std::array{256157, 1536, 3, 3072, 384, 96, 384, 256, 256}));
}
