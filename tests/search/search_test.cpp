// What cannot be seen from outside the program; the end-to-end tests hold the searches to their known results.
#include <gtest/gtest.h>

#include <memory>

#include "common/text.h"
#include "search/mate_search.h"
#include "search/node_search.h"
#include "search/node_steps.h"
#include "search/root_search.h"
#include "tablebase/table_fixture.h"

namespace {

class Search : public TableFixture {
protected:
    SearchContext& prepare(std::string_view fen) {
        context = {};
        setContextPosition(context, positionOf(fen));
        context.tables = tables.get();
        resetTranspositionTable(*context.transpositionTable);
        return context;
    }

    // Enough to see whether any entry was written.
    std::vector<std::uint64_t> tableContents() const {
        std::vector<std::uint64_t> contents;
        for (const HashEntry& entry : context.transpositionTable->entries) contents.push_back(entry.check);
        return contents;
    }

    std::unique_ptr<ThreadTables> tables = std::make_unique<ThreadTables>();
    SearchContext context;
};

}  // namespace

TEST_F(Search, MateOnTheHundredthHalfMoveIsMateAndLeavesNoTrace) {
    for (const auto& [fen, value] : {std::pair{"R6k/8/6K1/8/8/8/8/8 b - - 100 90", VALUE_MATED + 1},
                                     std::pair{"R6k/8/8/6K1/8/8/8/8 b - - 100 90", 0}}) {
        prepare(fen).ply = 1;
        const auto before = tableContents();
        PrincipalVariation line;
        EXPECT_EQ(searchNode(context, {-100, 100, 8}, line), value);
        EXPECT_EQ(context.nodeCount, 1U);
        EXPECT_EQ(tableContents(), before);
    }
}

// The second node is that of the null move, or of internal deepening. Its 0 would pass for a cut-off.
TEST_F(Search, StoresNothingOnceStopped) {
    for (const NodeRequest request :
         {NodeRequest{-101, -100, 8}, NodeRequest{-101, -100, 14}, NodeRequest{-200, -100, 8, true}}) {
        prepare("r1bqkb1r/pppp1ppp/2n2n2/4p3/4P3/2N2N2/PPPP1PPP/R1BQKB1R w KQkq - 4 4").ply = 1;
        context.bestMove = moveOf("g8f6");
        context.limits.nodes = 2;
        const auto before = tableContents();
        PrincipalVariation line;
        searchNode(context, request, line);
        EXPECT_EQ(context.nodeCount, 2U);
        EXPECT_EQ(tableContents(), before) << request.depth;
    }
}

// However fast the machine is, a target of 0 has passed and one of a year has not.
TEST_F(Search, StartsNoIterationAfterItsTime) {
    constexpr Milliseconds YEAR = 365LL * 24 * 3600 * 1000;
    for (const auto& [target, depth] : {std::pair<Milliseconds, int>{0, 1}, {YEAR, 3}}) {
        prepare("4k3/pp6/8/8/8/8/PP6/4K3 w - -").limits = {.timeTarget = target, .timeMaximum = YEAR, .depth = 3};
        searchRoot(context, nullptr);
        EXPECT_EQ(context.iterationDepth, depth);
    }
}

// So many captures that its first root move would take hours. A stop or a node limit ends it at the first time check.
TEST_F(Search, AnswersWithALegalMoveWhenStoppedBeforeTheFirstValue) {
    constexpr std::string_view EXPLOSIVE = "rnbqkbnr/qqqqqqqq/8/8/8/8/QQQQQQQQ/RNBQKBNR w - -";
    for (const bool byRequest : {true, false}) {
        prepare(EXPLOSIVE);
        context.terminateRequest = byRequest;
        if (!byRequest) context.limits.nodes = 1;
        const Move move = searchRoot(context, nullptr);
        EXPECT_EQ(context.nodeCount, NODES_BETWEEN_TIME_CHECKS) << byRequest;
        EXPECT_TRUE(isLegalMove(positionOf(EXPLOSIVE), move)) << byRequest;
    }
}

TEST_F(Search, MateSearchListsEachMatingMoveOnce) {
    const struct {
        std::string_view fen;
        int depth;
        std::string mates;
    } cases[] = {
        {"6k1/5ppp/8/8/8/8/8/RR4K1 w - -", 3, "a1a8 b1b8"},
        {"kbK5/pp6/1P6/8/8/8/8/R7 w - -", 1, ""},
        {"kbK5/pp6/1P6/8/8/8/8/R7 w - -", 2, "a1a6"},
        {"6nb/5Ppk/7p/8/8/8/8/K7 w - -", 1, "f7f8n"},
        {"k7/2K5/8/8/8/8/8/1R6 w - -", 2, "b1a1 b1b2 b1b3 b1b4 b1b5 b1c1 b1d1 b1e1 b1f1 b1g1 b1h1"},
    };
    for (const auto& [fen, depth, mates] : cases) {
        std::vector<std::string> found;
        for (const Move move : searchForMates(prepare(fen), depth)) found.push_back(moveToCoordinateText(move));
        EXPECT_TRUE(std::ranges::is_permutation(found, splitFields(mates, ' '))) << testing::PrintToString(found);
    }
}

TEST_F(Search, ProbesNoPositionWithACastlingRight) {
    ASSERT_TRUE(initializeTablebases(TABLES));
    for (const auto& [fen, probed] :
         {std::pair{"4k3/8/8/8/8/8/8/R3K3 w - -", true}, std::pair{"4k3/8/8/8/8/8/8/R3K3 w Q -", false},
          std::pair{"4k2r/8/8/8/8/8/8/4K3 w k -", false}}) {
        prepare(fen).ply = 2;
        PrincipalVariation line;
        searchNode(context, {-100, 100, PLY, true}, line);
        EXPECT_EQ(context.tbHits, probed ? 1U : 0U) << fen;
    }
}
