// What cannot be seen from outside the program; the end-to-end tests hold the searches to their known results.
#include <gtest/gtest.h>

#include <memory>

#include "search/mate_search.h"
#include "search/node_search.h"
#include "search/root_search.h"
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

// An aborted null-move search would hand its 0 to the node above it, in a position where no true value is near 0.
TEST_F(Search, StoresNothingOnceStopped) {
    for (std::uint64_t nodes = 3000; nodes < 6000; nodes += 37) {
        prepare("r1b1k2r/pppp1ppp/8/8/8/2N1BN2/PPPQBPPP/R3K2R w KQkq - 0 1").limits.nodes = nodes;
        searchRoot(context, nullptr);
        ASSERT_EQ(context.nodeCount, nodes);
        for (const HashEntry& entry : context.transpositionTable->entries)
            ASSERT_NE(getEntryValue(entry.data), 0) << nodes;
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
