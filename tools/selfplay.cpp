// Plays two programs against each other, each in its own process, and keeps their clocks as a tournament manager
// does: a move's time runs from writing "go" to reading "bestmove", and the increment comes after the move. Counts the
// games lost on time.
//
//   selfplay CONTROL GAMES AT_ONCE PROGRAM PROGRAM
//
// CONTROL is milliseconds plus an increment (1000+10) or moves in milliseconds (40/2000). The programs take turns
// with white, and every opening, a balanced position of a real game, is played once with each.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "board/legal_moves.h"
#include "board/make_move.h"
#include "board/set_up.h"
#include "common/text.h"
#include "common/timestamp.h"
#include "frontend/start_up.h"
#include "frontend/uci/words.h"
#include "game_positions.h"
#include "support/engine_process.h"
#include "support/scratch_directory.h"

namespace {

constexpr int BALANCED = 50;      // centipawns at most, either way, in an opening
constexpr int PLY_LIMIT = 600;    // after which a game counts as drawn
constexpr int FIFTY_MOVES = 100;  // half moves
constexpr int REPETITIONS = 3;

struct Control {
    Milliseconds time = 0;       // at the start, and for every period
    Milliseconds increment = 0;  // after each move
    int movesPerPeriod = 0;      // 0 when the time is for the whole game
};

enum class Ending { MATE, DRAW, TIME, ILLEGAL_MOVE };

struct Game {
    int white = 0;  // the programs, by their index
    int winner = -1;
    Ending ending = Ending::DRAW;
    int plies = 0;
    std::array<Milliseconds, 2> leastTimeLeft{};  // after a move, before its increment; by program
    std::string note;
};

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "selfplay: %s\n", what);
    std::exit(EXIT_FAILURE);
}

Control parseControl(std::string_view text) {
    Control control;
    if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
        control.movesPerPeriod = parseLeadingInt(text).value_or(0);
        control.time = parseLeadingLong(text.substr(slash + 1)).value_or(0);
    } else {
        control.time = parseLeadingLong(text).value_or(0);
        const std::size_t plus = text.find('+');
        control.increment = plus == std::string_view::npos ? 0 : parseLeadingLong(text.substr(plus + 1)).value_or(0);
    }
    if (control.time <= 0 || control.increment < 0 || control.movesPerPeriod < 0) fail("reading the time control");
    return control;
}

// Why the game is drawn, or nothing. Mate and stalemate are the caller's to find.
const char* findDraw(const Position& position, const std::vector<HashKey>& seen, int plies) {
    if (position.pawnCount[WHITE] + position.pawnCount[BLACK] == 0 && position.phaseWeightSum <= 1) {
        return "too little material";
    }
    if (position.halfMoveClock >= FIFTY_MOVES) return "fifty moves";
    if (std::ranges::count(seen, position.hashValue) >= REPETITIONS) return "repetition";
    if (plies >= PLY_LIMIT) return "move limit";
    return nullptr;
}

// The clocks of both sides, as "go" gives them to the side to move.
struct Clocks {
    std::array<Milliseconds, 2> timeLeft{};  // by colour
    std::array<int, 2> movesMade{};

    std::string goCommand(const Control& control, Color toMove) const {
        std::string go = formatText("go wtime %lld btime %lld", static_cast<long long>(timeLeft[WHITE]),
                                    static_cast<long long>(timeLeft[BLACK]));
        if (control.movesPerPeriod > 0) {
            return go +
                   formatText(" movestogo %d", control.movesPerPeriod - movesMade[toMove] % control.movesPerPeriod);
        }
        const auto increment = static_cast<long long>(control.increment);
        return go + formatText(" winc %lld binc %lld", increment, increment);
    }

    // The time that was left at the end of the move, before its increment. Below 0, the flag has fallen.
    Milliseconds charge(const Control& control, Color color, Milliseconds taken) {
        const Milliseconds left = timeLeft[color] - taken;
        movesMade[color] += 1;
        timeLeft[color] = left + control.increment;
        if (control.movesPerPeriod > 0 && movesMade[color] % control.movesPerPeriod == 0) {
            timeLeft[color] += control.time;
        }
        return left;
    }
};

// Any part of a millisecond counts as a whole one.
Milliseconds millisecondsSince(std::chrono::steady_clock::time_point start) {
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::ceil<std::chrono::milliseconds>(elapsed).count();
}

int programOf(const Game& game, Color color) {
    return color == WHITE ? game.white : 1 - game.white;
}

// Mate, stalemate or a draw by the rules.
bool endsGame(const Position& position, const std::vector<HashKey>& seen, Game& game) {
    if (generateLegalMoves(position).moveCount == 0) {
        game.ending = position.inCheck ? Ending::MATE : Ending::DRAW;
        if (position.inCheck) game.winner = programOf(game, opponent(position.activeColor));
        if (!position.inCheck) game.note = "stalemate";
        return true;
    }
    const char* draw = findDraw(position, seen, game.plies);
    if (draw != nullptr) game.note = draw;
    return draw != nullptr;
}

void forfeit(Game& game, Color color, Ending ending, std::string note) {
    game.winner = programOf(game, opponent(color));
    game.ending = ending;
    game.note = std::move(note);
}

std::unique_ptr<EngineProcess> startEngine(const std::string& program) {
    auto engine = std::make_unique<EngineProcess>(Lines{program});
    engine->send("uci");
    engine->readUntil("uciok");
    engine->send("ucinewgame");
    engine->synchronize();
    return engine;
}

Game playGame(const std::array<std::string, 2>& programs, const Control& control, const std::string& opening,
              int white) {
    Game game;
    game.white = white;
    game.leastTimeLeft = {control.time, control.time};
    const std::array engines = {startEngine(programs[programOf(game, WHITE)]),
                                startEngine(programs[programOf(game, BLACK)])};
    Position position;
    if (setPositionFromFen(position, opening) != SetUpResult::ACCEPTED) fail("setting up an opening");
    Clocks clocks{.timeLeft = {control.time, control.time}};
    std::string moves;
    std::vector<HashKey> seen = {position.hashValue};
    while (!endsGame(position, seen, game)) {
        const Color toMove = position.activeColor;
        EngineProcess& engine = *engines[toMove];
        engine.send("position fen " + opening + (moves.empty() ? "" : " moves" + moves));
        const auto start = std::chrono::steady_clock::now();
        const std::string command = clocks.goCommand(control, toMove);
        engine.send(command);
        const std::string answer = engine.readUntil("bestmove").back();
        const Milliseconds left = clocks.charge(control, toMove, millisecondsSince(start));

        game.plies += 1;
        Milliseconds& least = game.leastTimeLeft[programOf(game, toMove)];
        least = std::min(least, left);
        const std::string word = wordAfter(answer, "bestmove");
        const Move move = parseUciMove(word);
        if (left < 0) {
            forfeit(game, toMove, Ending::TIME,
                    formatText("%lld ms over, after %s", static_cast<long long>(-left), command.c_str()));
        } else if (!isLegalMove(position, move)) {
            forfeit(game, toMove, Ending::ILLEGAL_MOVE, answer);
        }
        if (game.winner >= 0) return game;

        playMove(position, move);
        moves += " " + word;
        seen.push_back(position.hashValue);
    }
    return game;
}

std::string getResultText(const Game& game) {
    const char* score = game.winner < 0 ? "1/2" : game.winner == game.white ? "1-0" : "0-1";
    const char* ending = std::array{"mate", "draw", "on time", "illegal move"}[static_cast<int>(game.ending)];
    return formatText("%s  %s after %d plies  %s", score, ending, game.plies, game.note.c_str());
}

void reportProgram(const std::vector<Game>& games, int program, const std::string& name, const Control& control) {
    int wins = 0;
    int draws = 0;
    int lostOnTime = 0;
    int lostByIllegalMove = 0;
    Milliseconds leastTimeLeft = control.time;
    for (const Game& game : games) {
        wins += game.winner == program;
        draws += game.winner < 0;
        lostOnTime += game.winner == 1 - program && game.ending == Ending::TIME;
        lostByIllegalMove += game.winner == 1 - program && game.ending == Ending::ILLEGAL_MOVE;
        leastTimeLeft = std::min(leastTimeLeft, game.leastTimeLeft[program]);
    }
    std::printf("%-10s  %d wins, %d draws, lost %d on time and %d by an illegal move; least time left %lld ms\n",
                name.c_str(), wins, draws, lostOnTime, lostByIllegalMove, static_cast<long long>(leastTimeLeft));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) fail("usage: selfplay CONTROL GAMES AT_ONCE PROGRAM PROGRAM");
    const Control control = parseControl(argv[1]);
    const int gameCount = parseLeadingInt(argv[2]).value_or(0);
    const int atOnce = std::max(parseLeadingInt(argv[3]).value_or(1), 1);
    const std::array<std::string, 2> programs = {std::filesystem::absolute(argv[4]),
                                                 std::filesystem::absolute(argv[5])};
    const std::array<std::string, 2> names = {std::filesystem::path(argv[4]).filename(),
                                              std::filesystem::path(argv[5]).filename()};
    const ScratchDirectory scratch;
    initializeModules({});

    std::vector<std::string> openings;
    for (const GamePosition& position : readGamePositions()) {
        if (std::abs(position.value) <= BALANCED) openings.push_back(position.fen);
    }
    if (openings.empty()) fail("reading the openings");

    std::vector<Game> games(gameCount);
    std::atomic<int> next = 0;
    std::mutex output;
    std::vector<std::thread> players;
    players.reserve(atOnce);
    for (int player = 0; player < atOnce; ++player) {
        players.emplace_back([&] {
            for (int index; (index = next++) < gameCount;) {
                const Game game = playGame(programs, control, openings[index / 2 % openings.size()], index % 2);
                const std::lock_guard lock(output);
                games[index] = game;
                std::printf("game %3d  %s - %s  %s\n", index + 1, names[game.white].c_str(),
                            names[1 - game.white].c_str(), getResultText(game).c_str());
                std::fflush(stdout);
            }
        });
    }
    for (std::thread& player : players) player.join();

    std::printf("\n%s, %d games, %d at once\n", argv[1], gameCount, atOnce);
    for (int program = 0; program < 2; ++program) reportProgram(games, program, names[program], control);
    return EXIT_SUCCESS;
}
