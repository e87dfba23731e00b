/*
 * Talks to the engine over UCI and checks its answers line by line. A test sends a position and a
 * "go", reads up to "bestmove", and looks at the last info line for depth, nodes, score or table
 * hits. Where results must not depend on something, node counts are compared, since they react to
 * almost any difference in a search. The fixture gives each test a new process and at the end
 * requires an exit status of 0.
 */
#include <algorithm>
#include <thread>

#include "engine_fixture.h"

namespace {

using Uci = EngineFixture;

// The rook mates on a8, as the pawns shut in their own king.
const std::string MATE_IN_ONE = "fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1";

// At a low depth only the tables see its mate.
const std::string PAWN_ENDING = "fen 8/8/8/8/8/k7/4P3/4K3 w - - 0 1";

// So many captures that the first root move of the first iteration would take hours.
const std::string EXPLOSIVE = "fen rnbqkbnr/qqqqqqqq/8/8/8/8/QQQQQQQQ/RNBQKBNR w - - 0 1";

// "0000" is the UCI null move, which the engine sends when it has no move to give. A promotion has
// a fifth letter, so longer words pass.
bool isMove(const std::string& word) {
    return word.size() >= 4 && word != "0000";
}

int countBestMoves(const Lines& lines) {
    return static_cast<int>(
        std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("bestmove"); }));
}

// For a search that is due to end. One that goes on reporting instead fails its test rather than hanging it.
void expectPromptEnd(EngineProcess& engine, Lines& output) {
    // Ten lines are the limit. After the end of the output empty lines are added, so the loop ends
    // then too.
    for (int i = 0; i < 10 && countBestMoves(output) == 0; ++i) output.push_back(engine.readLine().value_or(""));
    EXPECT_EQ(countBestMoves(output), 1);
}

}  // namespace

TEST_F(Uci, IntroducesItself) {
    // An unknown word, an empty line, surrounding blanks and a carriage return must not keep "uci"
    // from being understood. The weights may move by a tenth either way, rounded down: 88 gives 79
    // to 96.
    engine.send("nonsense\n\n  uci \r");
    EXPECT_EQ(joinLines(engine.readUntil("uciok")), R"(id name Talvek 1.3.6 QX (rev.344) Linux
id author Oskel Varrin
option name Hash type spin default 16 min 8 max 4096
option name NalimovPath type string default <empty>
option name NalimovCache type spin default 4 min 1 max 64
option name Ponder type check default true
option name Number Of Threads type spin default 1 min 1 max 4
option name Value Pawn Opening type spin default 88 min 79 max 96
option name Value Pawn Endgame type spin default 112 min 100 max 123
option name Value Knight Opening type spin default 338 min 304 max 371
option name Value Knight Endgame type spin default 352 min 316 max 387
option name Value Bishop Opening type spin default 352 min 316 max 387
option name Value Bishop Endgame type spin default 336 min 302 max 369
option name Value Rook Opening type spin default 484 min 435 max 532
option name Value Rook Endgame type spin default 560 min 504 max 616
option name Value Queen Opening type spin default 990 min 891 max 1089
option name Value Queen Endgame type spin default 1092 min 982 max 1201
option name Value Bishop pair Opening type spin default 52 min 46 max 57
option name Value Bishop pair Endgame type spin default 67 min 60 max 73
option name Threat Limit type spin default 20 min 1 max 600
uciok
)");
}

TEST_F(Uci, EveryKindOfGoEndsByItself) {
    EXPECT_EQ(numberAfter(lastInfoOf(search("startpos", "go depth 3")), "depth"), 3);
    // Depth 0 is raised to 1, so that there is a move to answer with.
    EXPECT_EQ(numberAfter(lastInfoOf(search("startpos", "go depth 0")), "depth"), 1);
    EXPECT_EQ(numberAfter(lastInfoOf(search("startpos", "go depth 2 movetime 1000000")), "depth"), 2);
    // A node limit is met exactly here, with the first iterations long finished.
    EXPECT_EQ(numberAfter(lastInfoOf(search("startpos", "go nodes 5000 depth 60")), "nodes"), 5000);
    // Includes a "go" without any limit, a clock that is already negative, and a mate search
    // without a number. Each must still produce a move.
    for (const char* go : {"go", "go nodes 1", "go movetime 20", "go depth 60 movetime 20",
                           "go nodes 9999999999 wtime 200", "go wtime 300 btime 9999999 movestogo 10",
                           "go wtime 60 winc 9999999", "go wtime -5 winc 9999999", "go mate 2", "go mate"}) {
        EXPECT_TRUE(isMove(bestMoveOf("startpos", go))) << go;
    }
    // Even an infinite search ends by itself once it has found the mate in one.
    EXPECT_TRUE(contains(lastInfoOf(search(MATE_IN_ONE, "go infinite")), "pv a1a8 score mate 1 "));
}

TEST_F(Uci, SearchesThatWouldNotEndCanBeStopped) {
    for (const auto& [position, go] : {std::pair<std::string, std::string>{"startpos", "go infinite"},
                                       {"startpos", "go mate 99"},
                                       {EXPLOSIVE, "go infinite"}}) {
        // A new game and a new table size arrive during the search and must not end it.
        engine.send("position " + position + '\n' + go + "\nucinewgame\nsetoption name Hash value 8");
        EXPECT_EQ(countBestMoves(engine.synchronize()), 0) << go;
        // The second "go" ends the first search, so the move read here belongs to the first. The
        // "stop" then brings the move of the second.
        EXPECT_TRUE(isMove(wordAfter(engine.search(go).back(), "bestmove"))) << go;
        EXPECT_TRUE(isMove(wordAfter(engine.search("stop").back(), "bestmove"))) << go;
    }
    EXPECT_TRUE(isMove(bestMoveOf(EXPLOSIVE, "go movetime 10")));
}

TEST_F(Uci, ANodeLimitEndsAnExplodingFirstMoveAtTheNextTimeCheck) {
    engine.send("position " + EXPLOSIVE + "\ngo nodes 1000");
    Lines output;
    expectPromptEnd(engine, output);
    // No root move is finished by then, so the limit of 1000 takes effect at the check after
    // 65,536 nodes. A move must be given all the same.
    EXPECT_EQ(numberAfter(lastInfoOf(output), "nodes"), 65536);
    EXPECT_TRUE(isMove(wordAfter(output.back(), "bestmove")));
}

TEST_F(Uci, ReportsProgress) {
    engine.send("go infinite");
    EXPECT_TRUE(contains(engine.readUntil("info time").back(), " nodes 65536 nps "));
    // Skips other reports, and ends too if the output does.
    std::optional<std::string> line;
    while ((line = engine.readLine()) && !contains(*line, " currmove ")) continue;
    EXPECT_GE(numberAfter(line.value_or(""), "currmovenumber"), 1);
}

TEST_F(Uci, AnswersWhenTheGameIsOver) {
    // The three kinds of search must agree that there is no move: a mated side gets "mate -0", a
    // stalemated one a score of 0.
    for (const char* go : {"go depth 5", "go mate 2", "go movetime 10"}) {
        const Lines mated = search("fen R6k/8/6K1/8/8/8/8/8 b - - 0 1", go);
        EXPECT_TRUE(contains(joinLines(mated), "score mate -0 tbhits 0\nbestmove 0000\n"));
        const Lines stalemated = search("fen 7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", go);
        EXPECT_TRUE(contains(joinLines(stalemated), "score cp 0 tbhits 0\nbestmove 0000\n"));
    }
}

TEST_F(Uci, NeverPlaysFromARefusedPosition) {
    for (const char* position :
         {"fen 8/8/8/8/8/8/8/K7 w - - 0 1 moves a1a2", "fen", "moves e2e4 fen k7/8/8/8/8/8/8/K7 w - - 0 1"}) {
        // A good position is searched first, so a move left over from it would show in the answers
        // below.
        ASSERT_EQ(bestMoveOf(MATE_IN_ONE, "go depth 2"), "a1a8");
        const Lines output = search(position, "go infinite");
        EXPECT_TRUE(output.front().starts_with("info string Invalid position: ")) << output.front();
        EXPECT_EQ(output.back(), "bestmove 0000");
        // The refusal lasts until another position is set. Even a ponder search is answered at
        // once, without waiting for a hit.
        EXPECT_EQ(engine.search("go ponder"), Lines{"bestmove 0000"});
    }
}

TEST_F(Uci, ReadsMoveListsWholeAndUpToTheFirstBadWord) {
    std::string longGame = "startpos moves";
    // 4000 half-moves, with a double blank and a tab among the separators. They lead back to the
    // start, from where the last three moves allow mate on h4.
    for (int round = 0; round < 1000; ++round) longGame += " g1f3 g8f6  f3g1\tf6g8";
    const Lines whole = search(longGame + " f2f3 e7e5 g2g4", "go depth 2");
    EXPECT_FALSE(whole.front().starts_with("info string")) << whole.front();
    EXPECT_EQ(wordAfter(whole.back(), "bestmove"), "d8h4");

    // Taken for squares, "l7h4" would be d8h4.
    for (const std::string word : {"l7h4", "d8h", "d8h4q", "e2e4", "0000"}) {
        // The word after the bad one must be ignored as well: if a7a6 were played, White would be
        // to move and d8h4 impossible.
        const Lines output = search("startpos moves f2f3 e7e5 g2g4 " + word + " a7a6", "go depth 2");
        EXPECT_EQ(output.front(), "info string Illegal move: " + word + "; the moves before it stand");
        EXPECT_EQ(wordAfter(output.back(), "bestmove"), "d8h4") << word;
    }
}

TEST_F(Uci, WritesPromotionsInLowerCaseAndReadsBoth) {
    const std::string position = "fen 6nb/5Ppk/7p/8/8/8/8/K7 w - - 0 1";
    for (const char* go : {"go mate 1", "go depth 3"}) {
        // The king on h7 is hemmed in by its own men, so the knight's check from f8 is mate. A
        // queen there would give no check.
        EXPECT_TRUE(contains(joinLines(search(position, go)), "pv f7f8n score mate 1 tbhits 0\nbestmove f7f8n\n"));
    }
    // If the promotion is understood, Black is mated and has no move.
    for (const char* move : {" moves f7f8n", " moves f7f8N"}) EXPECT_EQ(bestMoveOf(position + move, "go"), "0000");
}

TEST_F(Uci, FindsMateOnTheHundredthHalfMove) {
    // The clock stands at 99, so the mating move completes the hundred half-moves. Mate must take
    // precedence over the draw.
    EXPECT_TRUE(contains(lastInfoOf(search("fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 99 80", "go depth 4")), "score mate 1 "));
}

TEST_F(Uci, TheFastestMateStandsThroughLaterIterations) {
    for (const auto& [position, mate] :
         {std::pair{"fen 6k1/8/4K3/8/R7/8/8/4R3 w - - 0 1", "pv e1g1 g8h8 a4h4 score mate 2 tbhits 0\nbestmove e1g1"},
          std::pair{"fen 7Q/k7/1R6/4pK2/8/8/8/8 w - - 0 1", "pv h8b8 score mate 1 tbhits 0\nbestmove h8b8"}}) {
        const Lines output = search(position, "go mate 4");
        // Four moves to mate are 2 * 4 - 1 = 7 half-moves. The search goes on to that depth
        // although it finds a shorter mate, which the deeper iterations must not replace.
        EXPECT_EQ(numberAfter(lastInfoOf(output), "depth"), 7);
        EXPECT_TRUE(contains(joinLines(output), mate));
    }
}

TEST_F(Uci, AMateSearchLeavesNothingBehind) {
    const long long fresh = numberAfter(lastInfoOf(search("startpos", "go depth 6")), "nodes");
    engine.search("go mate 3");
    // Equal counts require that the last search starts as empty as the first, so neither of the
    // two searches before it may leave anything that it could use.
    EXPECT_EQ(numberAfter(lastInfoOf(engine.search("go depth 6")), "nodes"), fresh);
}

TEST_F(Uci, AShorterMoveListStartsANewGame) {
    const auto nodesAfter = [&](const std::string& moves) {
        return numberAfter(lastInfoOf(search("startpos moves " + moves, "go depth 6")), "nodes");
    };
    const long long fresh = nodesAfter("e2e4");
    engine.send("position startpos moves e2e4 e7e5");
    // One half-move fewer, as after taking back a move, is not yet a new game: what the earlier
    // search stored still changes the count.
    EXPECT_NE(nodesAfter("e2e4"), fresh);
    engine.send("position startpos moves e2e4 e7e5 g1f3");
    // Two half-moves fewer clear it, and the count is that of a fresh start.
    EXPECT_EQ(nodesAfter("e2e4"), fresh);
}

TEST_F(Uci, WeightsAreClampedAndReachTheNextSearchOnly) {
    const auto scoreWith = [&](const std::string& value) {
        engine.send("setoption name Value Bishop pair Endgame value " + value);
        // White has both bishops against equal pawns, so the weight of the pair goes straight into
        // the score.
        return numberAfter(lastInfoOf(search("fen 4k3/pppp4/8/8/8/8/PPPP4/2B1KB2 w - - 0 1", "go depth 1")), "cp");
    };
    const long long standard = scoreWith("67");
    EXPECT_GT(scoreWith("73"), standard);
    // 999 is cut to the maximum of 73.
    EXPECT_EQ(scoreWith("999"), scoreWith("73"));
    // Zero stands for the default and is not raised to the minimum of 60. The weight was 73 just
    // before, so the old value is not simply kept either.
    EXPECT_EQ(scoreWith("0"), standard);

    const auto nodesWith = [&](const std::string& meanwhile) {
        engine.send("ucinewgame\nposition startpos");
        return numberAfter(lastInfoOf(engine.search("go depth 9\n" + meanwhile)), "nodes");
    };
    const long long undisturbed = nodesWith("");
    // The settings arrive while the search runs, and an unchanged node count proves that it did
    // not take them up.
    EXPECT_EQ(nodesWith("setoption name Value Bishop pair Opening value 46\nsetoption name Hash value 8\nsetoption "
                        "name Number Of Threads value 4"),
              undisturbed);
}

TEST_F(Uci, ThreatLimitChangesTheSearch) {
    const auto nodesWith = [&](const std::string& value) {
        engine.send("ucinewgame\nsetoption name Threat Limit value " + value);
        return numberAfter(lastInfoOf(search("startpos", "go depth 8")), "nodes");
    };
    // Both searches start from a new game, so the limit is their one difference.
    EXPECT_NE(nodesWith("20"), nodesWith("600"));
}

// A process gives its first statistics after a fixed number of nodes, and a mate search does not count toward them.
TEST_F(Uci, HashfullShowsATableThatWasSetDuringASearch) {
    const auto hashfullAfter = [](const std::string& meanwhile) {
        EngineProcess fresh(engineCommand);
        // The second "go" ends the mate search, so the setting arrives while a search is running,
        // and the infinite search shows which table is in use.
        fresh.send("go mate 33\n" + meanwhile + "\ngo infinite");
        const long long hashfull = numberAfter(fresh.readUntil("info time").back(), "hashfull");
        EXPECT_EQ(fresh.finish(), 0);
        return hashfull;
    };
    const long long ofFourMegabytes = hashfullAfter("");
    // Large enough that a quarter of it can still be told apart with a tolerance of 1.
    EXPECT_GT(ofFourMegabytes, 40);
    // About the same number of entries fills a quarter as much of a table four times the size.
    EXPECT_LE(std::abs(hashfullAfter("setoption name Hash value 16") - ofFourMegabytes / 4), 1);
}

TEST_F(Uci, AnImpossibleSizeKeepsTheTables) {
    engine.send("setoption name NalimovPath value " TEST_DATA_DIR "/tables");
    // Besides sizes that are too large, the cache refuses 0, and "many" is read as 0.
    for (const auto& [setting, answer] :
         {std::pair{"Hash value 2000000000", "Hash: 2000000000 MB are not available, keeping the present table"},
          {"NalimovCache value 0", "NalimovCache: 0 MB are not available, keeping the present cache"},
          {"NalimovCache value many", "NalimovCache: 0 MB are not available, keeping the present cache"},
          {"NalimovCache value 2000000000",
           "NalimovCache: 2000000000 MB are not available, keeping the present cache"}}) {
        engine.send(std::string("setoption name ") + setting);
        EXPECT_EQ(engine.synchronize(), Lines{"info string " + std::string(answer)}) << setting;
    }
    EXPECT_EQ(bestMoveOf(MATE_IN_ONE, "go depth 2"), "a1a8");
    // Hits prove that the tables are still registered and their cache still works.
    EXPECT_GT(numberAfter(lastInfoOf(search(PAWN_ENDING, "go depth 4")), "tbhits"), 0);
}

TEST_F(Uci, IdleStopAndStrayPonderhit) {
    engine.send("ponderhit\nstop");
    // "stop" without a search is answered with "readyok", and the "ponderhit" before it with
    // nothing.
    EXPECT_EQ(engine.readLine(), "readyok");
    engine.send("go infinite\nponderhit");
    // A "ponderhit" during an ordinary search must not end it.
    EXPECT_EQ(countBestMoves(engine.synchronize()), 0);
    engine.search("stop");
    engine.send("ponderhit");
    EXPECT_EQ(engine.synchronize(), Lines{});
}

TEST_F(Uci, PonderingOutlastsItsTimeUntilReleased) {
    for (const char* release : {"ponderhit", "stop", "go depth 1"}) {
        engine.send("position startpos\ngo ponder movetime 1");
        // Reaching depth 8 takes longer than the 1 ms allowed, so the time limit has no effect
        // while pondering.
        EXPECT_EQ(countBestMoves(engine.readUntil("info depth 8")), 0);
        EXPECT_TRUE(isMove(wordAfter(engine.search(release).back(), "ponder"))) << release;
    }
    // The last release was itself a "go", whose own answer has to be read before the next search.
    engine.readUntil("bestmove");

    // With time to spare, a hit turns it into an ordinary search.
    engine.send("go ponder movetime 10000000\nponderhit");
    EXPECT_EQ(countBestMoves(engine.readUntil("info depth 8")), 0);
    EXPECT_TRUE(isMove(wordAfter(engine.search("stop").back(), "bestmove")));
}

// No iteration ends here, so only a time check can end the search, and the first one after the hit must.
TEST_F(Uci, PonderhitPutsTheSearchOnItsClock) {
    engine.send("position " + EXPLOSIVE + "\ngo ponder movetime 1\nponderhit");
    // The answer may already come before "readyok", so these lines are handed on to be counted
    // too.
    Lines output = engine.synchronize();
    expectPromptEnd(engine, output);
}

TEST_F(Uci, APonderSearchThatEndsHoldsItsMoveBack) {
    // A sanitizer may start a thread of its own along with the first search thread, so that one is counted in.
    engine.send("go infinite");
    engine.readUntil("info depth 1");
    // One less than during the search, which is the number to expect once the search thread has
    // gone.
    const long idleThreads = engine.readStatus("Threads") - 1;
    engine.search("stop");
    for (const char* release : {"ponderhit", "stop", "go depth 1"}) {
        engine.send("position " + MATE_IN_ONE + "\ngo ponder infinite");
        engine.readUntil("info depth 1");
        // Waits up to five seconds for the search thread to end. Without this the next check could
        // pass merely because the search was still running.
        for (int i = 0; i < 1000 && engine.readStatus("Threads") > idleThreads; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_EQ(engine.readStatus("Threads"), idleThreads) << "the search has not ended";
        EXPECT_EQ(countBestMoves(engine.synchronize()), 0);
        // The finished search keeps its move until one of the releases arrives. After "go depth 1"
        // the first answer is still the held one, and the new search's own is read after the loop.
        EXPECT_EQ(engine.search(release).back(), "bestmove a1a8") << release;
    }
    EXPECT_EQ(engine.readUntil("bestmove").back(), "bestmove a1a8");
}

TEST_F(Uci, QuitAndTheEndOfInputEndAnySearch) {
    for (const std::string go : {"go infinite", "go mate 33", "go ponder"}) {
        EngineProcess quitting(engineCommand);
        quitting.send("setoption name Number Of Threads value 4\n" + go + "\nquit\nisready");
        // No "readyok" may follow "quit"; the output has to end instead.
        EXPECT_EQ(quitting.readUntil("readyok").back(), "(the output ended)");
        EXPECT_EQ(quitting.finish(), 0);
    }
    // Left running on purpose: the fixture then closes the input and expects a normal exit.
    engine.send("position " + EXPLOSIVE + "\ngo infinite");
}

TEST_F(Uci, TablebasesGiveTheDistanceToMate) {
    EXPECT_EQ(numberAfter(lastInfoOf(search(PAWN_ENDING, "go depth 4")), "tbhits"), 0);
    // A new game, so that results stored by the search without tables cannot answer in their
    // place.
    engine.send("setoption name NalimovPath value " TEST_DATA_DIR "/tables\nucinewgame");
    const std::string info = lastInfoOf(search(PAWN_ENDING, "go depth 4"));
    EXPECT_GT(numberAfter(info, "tbhits"), 0);
    EXPECT_TRUE(contains(info, "score mate 21 "));
}
