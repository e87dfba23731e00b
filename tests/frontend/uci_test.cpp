// What commands do to the engine's state, where the output would show it only by its timing.
#include "frontend/uci/uci.h"

#include <gtest/gtest.h>

#include "search/threads.h"

namespace {

// The end of the commands stops any search.
void run(std::string commands) {
    std::FILE* input = fmemopen(commands.data(), commands.size(), "r");
    testing::internal::CaptureStdout();
    acceptUciCommands(input);
    testing::internal::GetCapturedStdout();
    std::fclose(input);
}

// An entry that no search will displace, so it goes only when the table is emptied or replaced.
constexpr HashKey MARK = 0x0123456789abcdef;

void markTable() {
    storeHashEntry(sharedTranspositionTable, MARK, 0, 100, NO_MOVE, EXACT_VALUE);
}

bool tableIsMarked() {
    return probeHashtable(sharedTranspositionTable, MARK).has_value();
}

}  // namespace

TEST(UciCommands, IsreadyPreparesTheTableSoThatGoNeedNot) {
    const struct {
        std::string commands;
        bool needsEmptyTable;
    } cases[] = {
        {"go depth 1", false},
        {"go depth 1\nucinewgame", true},
        {"go depth 1\nposition startpos moves", true},
        {"go mate 1", true},
        {"go infinite\nsetoption name Hash value 8", true},
    };
    for (const auto& [commands, needsEmptyTable] : cases) {
        run("position startpos moves e2e4 e7e5 g1f3\n" + commands);
        markTable();
        run("isready");
        EXPECT_EQ(tableIsMarked(), !needsEmptyTable) << commands;

        markTable();
        run(needsEmptyTable ? "position startpos moves e2e4\ngo depth 1" : "go depth 1");
        EXPECT_TRUE(tableIsMarked()) << commands;
    }
}

// An engine that opens the game is first sent the position without moves, and then a list of two.
TEST(UciCommands, APositionWithoutMovesIsAListOfNone) {
    run("position startpos moves e2e4 e7e5 g1f3 b8c6\nucinewgame\nisready\nposition startpos\ngo depth 1");
    markTable();
    run("position startpos moves e2e4 e7e5\ngo depth 1");
    EXPECT_TRUE(tableIsMarked());

    run("position startpos\ngo depth 1");
    EXPECT_FALSE(tableIsMarked());
}

TEST(UciCommands, GoTakesItsTimeFromTheClockOfTheSideToMove) {
    const std::string clocks = "wtime 60000 btime 120000 winc 1000 binc 2000";
    const struct {
        std::string moves;
        std::string go;
        Milliseconds target, maximum;
    } cases[] = {
        {"", clocks, 3800, 15200},
        {"e2e4", clocks, 7600, 30400},
        {"", clocks + " movestogo 20", 2850, 14250},
        {"e2e4 e7e5 g1f3", clocks + " movestogo 20", 5700, 28500},
        {"e2e4", "wtime 60000 winc 1000", 31, 95},
        {"e2e4", clocks + " movetime 2000", 3800, 1900},
        {"", clocks + " ponder", 3800, 15200},
        {"", clocks + " infinite", 0, 0},
        {"", "depth 5", 0, 0},
    };
    for (const auto& [moves, go, target, maximum] : cases) {
        run("position startpos moves " + moves + "\ngo " + go);
        const SearchLimits& limits = getMainSearchContext().limits;
        EXPECT_EQ(std::pair(limits.timeTarget, limits.timeMaximum), std::pair(target, maximum)) << moves << ", " << go;
    }
}
