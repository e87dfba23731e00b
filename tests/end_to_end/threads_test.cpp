/*
 * Puts the engine under load from several threads: it counts the helpers that a search starts,
 * sends random commands in quick succession, and exchanges the tablebases while a search reads
 * them. The checks rest on what holds for any timing, such as one answer for each "go" and a legal
 * move in the position that was current then.
 */
#include <random>
#include <thread>

#include "board/legal_moves.h"
#include "engine_fixture.h"
#include "frontend/uci/words.h"
#include "support/positions.h"

namespace {

using Threads = EngineFixture;

// They have hardly a legal move in common, so an answer to the wrong "go" shows.
constexpr auto FENS = std::to_array<std::string_view>({
    "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 4 4",
    "8/8/8/8/8/k7/4P3/4K3 w - - 0 1",
    "8/8/8/2k5/8/8/r5K1/7R w - - 0 1",
    "6k1/5ppp/8/8/8/8/8/1R5K w - - 0 1",
});

// Entries are drawn with equal chance, so "stop" and "ponderhit", which are here twice, come up
// twice as often.
constexpr auto COMMANDS = std::to_array<std::string_view>({
    "go infinite",
    "go depth 5",
    "go nodes 3000",
    "go movetime 5",
    "go mate 4",
    "go ponder wtime 50 btime 50",
    "go ponder depth 2",
    "stop",
    "stop",
    "ponderhit",
    "ponderhit",
    "ucinewgame",
    "isready",
    "setoption name Hash value 8",
    "setoption name Number Of Threads value 4",
    "setoption name Number Of Threads value 3",
    "setoption name Value Bishop pair Opening value 50",
    "setoption name Threat Limit value 100",
    "setoption name NalimovCache value 1",
    "setoption name NalimovPath value " TEST_DATA_DIR "/tables",
});

}  // namespace

// An emulator or a sanitizer has threads of its own, so the count is compared with that of the default.
TEST_F(Threads, AsManySearchAsWereAskedFor) {
    const auto threadsAfter = [](const std::string& command) {
        EngineProcess fresh(engineCommand);
        fresh.send(command + "\ngo infinite");
        // Waits until the engine has dealt with the commands, so that the search threads exist
        // when they are counted.
        fresh.synchronize();
        const long threads = fresh.readStatus("Threads");
        EXPECT_EQ(fresh.finish(), 0);
        return threads;
    };
    const long byDefault = threadsAfter("");
    // One thread searches in any case, so 4 gives three helpers. A value of 0 leaves one thread,
    // and 9 is cut to the maximum of 4.
    for (const auto& [value, helpers] : {std::pair{0, 0}, {2, 1}, {4, 3}, {9, 3}}) {
        EXPECT_EQ(threadsAfter("setoption name Number Of Threads value " + std::to_string(value)) - byDefault, helpers);
    }
}

TEST_F(Threads, EveryGoGetsOneLegalMoveWhateverComesBetween) {
    Lines answers;
    // Reads while the commands are being sent. Otherwise the engine could block on a full output
    // pipe and no longer take input.
    std::thread reader([&] {
        for (const std::string& line : engine.readUntil("uciok")) {
            if (line.starts_with("bestmove")) answers.push_back(wordAfter(line, "bestmove"));
        }
    });

    // The fixed seed gives the same random numbers in each run. The timing still differs.
    std::mt19937 random(7);
    std::vector<std::string_view> searched;
    std::string_view fen = FENS[0];
    engine.send("setoption name Number Of Threads value 4");
    for (int step = 0; step < 400; ++step) {
        // Keeps the FEN as well as sending it, so that each "go" can be noted with its position.
        if (step % 8 == 0) engine.send("position fen " + std::string(fen = FENS[random() % FENS.size()]));
        const std::string_view command = COMMANDS[random() % COMMANDS.size()];
        engine.send(command);
        if (command.starts_with("go")) searched.push_back(fen);
        // About half the steps wait not at all, the others up to 19 ms, so commands meet searches
        // that are starting, running or ending.
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 2 * random() % 20));
    }
    // A refused position ends the last search without starting another.
    engine.send("position fen\ngo\nuci");
    // The reader stops at "uciok", the answer to the last command, so the list is complete from
    // here on.
    reader.join();

    // The one extra answer belongs to the "go" after the refused position. The loop below leaves
    // it out, as it holds no move.
    ASSERT_EQ(answers.size(), searched.size() + 1);
    for (std::size_t i = 0; i < searched.size(); ++i) {
        EXPECT_TRUE(isLegalMove(positionOf(searched[i]), parseUciMove(answers[i])))
            << answers[i] << " in " << searched[i];
    }
}

TEST_F(Threads, TablebasesCanBeReplacedUnderASearch) {
    const std::string setPath = "setoption name NalimovPath value " TEST_DATA_DIR "/tables";
    engine.send(setPath + "\nsetoption name Number Of Threads value 4");
    engine.send("position fen 8/2p5/1k6/8/8/1K6/1PP5/8 w - - 0 1\ngo infinite");
    // Waits until the search really uses the tables. The loop also ends if the output does.
    for (std::optional<std::string> line; (line = engine.readLine()) && numberAfter(*line, "tbhits") <= 0;) continue;
    for (int round = 0; round < 10; ++round) {
        // Alternates between replacing the tables and replacing their cache, both while four
        // threads may be probing.
        engine.send(round % 2 == 0 ? setPath : "setoption name NalimovCache value 1");
        engine.synchronize();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The search has to come through the exchanges and still report its hits.
    EXPECT_GT(numberAfter(lastInfoOf(engine.search("stop")), "tbhits"), 0);
}
