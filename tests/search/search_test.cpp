// What cannot be seen from outside the program; the end-to-end tests hold the searches to their known results.
#include <gtest/gtest.h>

#include <memory>

#include "search/mate_search.h"
#include "search/node_search.h"

#include "support/positions.h"

namespace {

class Search : public testing::Test {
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

TEST_F(Search, MateSearchListsEachMatingMoveOnce) {
    const struct {
        std::string_view fen;
        int depth;
        std::vector<Move> mates;
    } cases[] = {
        {"6k1/5ppp/8/8/8/8/8/RR4K1 w - -", 3, {moveOf("a1a8"), moveOf("b1b8")}},
        {"kbK5/pp6/1P6/8/8/8/8/R7 w - -", 1, {}},
        {"kbK5/pp6/1P6/8/8/8/8/R7 w - -", 2, {moveOf("a1a6")}},
        {"6nb/5Ppk/7p/8/8/8/8/K7 w - -", 1, {moveOf("f7f8n")}},
    };
    for (const auto& [fen, depth, mates] : cases) {
        const MoveList found = searchForMates(prepare(fen), depth);
        EXPECT_TRUE(std::ranges::is_permutation(found, mates, movesAreEqual)) << fen << ": " << found.moveCount;
    }
}
