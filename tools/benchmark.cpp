// Measures the program that the first argument names: its search, its start-up, its memory, tablebase probes and the
// book. Of every program named, such as the other build, it measures how late it answers on the clock.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

#include "board/fen.h"
#include "board/legal_moves.h"
#include "frontend/pgn/pgn_writer.h"
#include "frontend/start_up.h"
#include "game_positions.h"
#include "search/time_control.h"
#include "support/scratch_directory.h"
#include "support/signature.h"
#include "tablebase/tablebase.h"

namespace {

constexpr int MIDDLEGAMES = 4;  // the first of the signature's positions
constexpr int ROUNDS = 3;
constexpr int BOOK_GAMES = 20'000;
constexpr int BOOK_GAME_PLIES = 60;
constexpr std::size_t CLOCK_POSITIONS = 60;  // each searched on every clock

void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "benchmark: %s failed\n", what);
    std::exit(EXIT_FAILURE);
}

double secondsTaken(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best of several runs, as noise only ever slows a run down.
double secondsToRun(const Lines& command, int runs) {
    double best = 1e9;
    for (int run = 0; run < runs; ++run) {
        best = std::min(best, secondsTaken([&] { require(EngineProcess(command).finish() == 0, command[0].c_str()); }));
    }
    return best;
}

// By the last statistics line, the only kind that counts all threads. The threads take turns at the time checks, so
// now and then none that reports falls to thread 0, and the search has to be repeated.
double measureNodesPerSecond(EngineProcess& engine, std::string_view position, int threads) {
    engine.send("setoption name Number Of Threads value " + std::to_string(threads));
    long long speed = 0;
    while (speed == 0) {
        engine.send("ucinewgame\nposition " + std::string(position));
        const Lines output = engine.search("go movetime 1200");
        require(output.back().starts_with("bestmove"), "a search");
        for (const std::string& line : output) {
            if (line.starts_with("info time")) speed = numberAfter(line, "nps");
        }
    }
    return static_cast<double>(speed);
}

// The thread counts take turns, so that a slow or fast spell of the machine reaches them all alike.
void reportSearchSpeed(const std::string& program) {
    constexpr std::array THREADS = {1, 2, 4};
    constexpr int SEARCHES = ROUNDS * MIDDLEGAMES;
    EngineProcess engine({program});
    engine.send("setoption name Hash value 64");
    std::array<double, THREADS.size()> mean{};
    for (int search = 0; search < SEARCHES; ++search) {
        for (std::size_t i = 0; i < THREADS.size(); ++i) {
            mean[i] += measureNodesPerSecond(engine, SIGNATURE_POSITIONS[search % MIDDLEGAMES], THREADS[i]) / SEARCHES;
        }
    }
    for (std::size_t i = 0; i < THREADS.size(); ++i) {
        std::printf("nodes a second, %d thread(s)     %.2f million (%.2f times)\n", THREADS[i], mean[i] / 1e6,
                    mean[i] / mean[0]);
    }
}

void reportSignature(const std::string& program) {
    EngineProcess engine({program});
    std::printf("search signature                %lld (expected %lld)\n", computeSearchSignature(engine),
                SEARCH_SIGNATURE);
}

void reportFootprint(const std::string& program) {
    std::printf("start-up and exit               %.1f ms\n", 1000 * secondsToRun({program}, 20));
    EngineProcess engine({program});
    engine.send("setoption name Hash value 16");
    computeSearchSignature(engine);
    std::printf("peak memory, Hash 16            %.1f MB\n", static_cast<double>(engine.readStatus("VmHWM")) / 1024);
}

// How much later than its maximum a search on the clock answers, counted as a tournament manager counts it: from
// writing "go" to reading "bestmove". A fixed time per move is held to the movetime itself, the clocks to the maximum
// that the engine works out for them.
void reportClockKeeping(const std::string& program) {
    const struct {
        const char* go;
        PlayerClock clock;
    } clocks[] = {
        {"movetime 20", {.increment = 20, .timeLeft = FIXED_TIME_PER_MOVE}},
        {"movetime 100", {.increment = 100, .timeLeft = FIXED_TIME_PER_MOVE}},
        {"wtime 25 btime 25 winc 10 binc 10", {.increment = 10, .timeLeft = 25}},
        {"wtime 40 btime 40 winc 10 binc 10", {.increment = 10, .timeLeft = 40}},
        {"movestogo 2 wtime 30 btime 30", {.movesToGo = 2, .timeLeft = 30}},
    };
    EngineProcess engine({program});
    double worst = 0;
    const char* worstGo = "";
    int searches = 0;
    const std::vector<GamePosition> positions = readGamePositions();
    require(positions.size() >= CLOCK_POSITIONS, "reading the positions");
    for (const GamePosition& position : std::span(positions).first(CLOCK_POSITIONS)) {
        for (const auto& [go, clock] : clocks) {
            engine.send("position fen " + position.fen);
            engine.synchronize();
            const double seconds = secondsTaken(
                [&] { require(engine.search("go " + std::string(go)).back().starts_with("bestmove"), "a search"); });
            const Milliseconds allowed =
                clock.timeLeft == FIXED_TIME_PER_MOVE ? clock.increment : calculateMaximumTime(clock);
            const double late = 1000 * seconds - static_cast<double>(allowed);
            if (late > worst) {
                worst = late;
                worstGo = go;
            }
            ++searches;
        }
    }
    std::printf("late on the clock, %-12s %.1f ms at worst in %d searches (go %s)\n",
                std::filesystem::path(program).filename().c_str(), worst, searches, worstGo);
}

std::vector<Position> makePawnEndings(Color toMove, std::size_t count) {
    std::mt19937 random(1);
    std::vector<Position> positions;
    while (positions.size() < count) {
        Position position;
        position.activeColor = toMove;
        for (const PieceCode piece : {WHITE_KING, BLACK_KING, WHITE_PAWN}) position.board[random() % 64] = piece;
        if (setPositionFromFen(position, getFen(position)) == SetUpResult::ACCEPTED) positions.push_back(position);
    }
    return positions;
}

// Emptying the cache makes a probe open its file and read a block, and decode that if it is compressed.
double measureProbesPerSecond(const std::vector<Position>& positions, int rounds, bool emptyCache) {
    const double seconds = secondsTaken([&] {
        for (int round = 0; round < rounds; ++round) {
            for (const Position& position : positions) {
                if (emptyCache) setTablebaseCacheSize(1);
                require(probeTablebase(position) != TABLEBASE_UNKNOWN, "a probe");
            }
        }
    });
    return rounds * static_cast<double>(positions.size()) / seconds;
}

// The tests' table of king and pawn is plain with white to move, and compressed with black.
void reportProbeSpeed() {
    require(initializeTablebases(TEST_DATA_DIR "/tables"), "finding the tables");
    for (const Color toMove : COLORS) {
        const std::vector<Position> positions = makePawnEndings(toMove, 2000);
        const double cached = measureProbesPerSecond(positions, 1000, false);
        std::printf("probes a second, %-14s %.1f million cached, %.0f thousand from the file\n",
                    toMove == WHITE ? "plain" : "compressed", cached / 1e6,
                    measureProbesPerSecond(positions, 2, true) / 1e3);
    }
}

void writeRandomGames(const char* path) {
    std::mt19937 random(1);
    std::ofstream file(path);
    for (int written = 0; written < BOOK_GAMES;) {
        PgnGame game;
        game.result = std::array{"1-0", "1/2-1/2", "0-1"}[written % 3];
        Position position;
        while (game.nodes.size() < BOOK_GAME_PLIES && setPositionFromGame(position, game) == SetUpResult::ACCEPTED) {
            const MoveList moves = generateLegalMoves(position);
            if (moves.moveCount == 0 || !appendMoveToGame(game, moves.moves[random() % moves.moveCount])) break;
        }
        if (game.nodes.size() < BOOK_GAME_PLIES) continue;
        file << getPgnText(game) << "\n\n";
        ++written;
    }
}

void reportBookSpeed(const std::string& program) {
    writeRandomGames("games.pgn");
    const double own = secondsToRun({program, "-t", "/dev/null", "-b", "games.pgn"}, ROUNDS);
    const double polyglot = secondsToRun({"/usr/games/polyglot", "make-book", "-pgn", "games.pgn", "-bin", "book.bin",
                                          "-max-ply", "50", "-min-game", "1"},
                                         ROUNDS);
    std::printf("book of %d games             %.2f s (polyglot make-book: %.2f s)\n", BOOK_GAMES, own, polyglot);
}

}  // namespace

int main(int argc, char** argv) {
    require(argc >= 2, "naming the program to measure");
    std::vector<std::string> programs;
    for (int named = 1; named < argc; ++named) programs.push_back(std::filesystem::absolute(argv[named]));
    const std::string& program = programs[0];
    const ScratchDirectory scratch;
    initializeModules({});
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    reportSignature(program);
    reportSearchSpeed(program);
    reportFootprint(program);
    for (const std::string& named : programs) reportClockKeeping(named);
    reportProbeSpeed();
    reportBookSpeed(program);
    return EXIT_SUCCESS;
}
