/*
 * Runs the games of a PGN file as test positions and counts how many are solved. processTestsuite
 * reads them one by one and hands each to processPosition, which takes the solutions from the
 * game's moves and chooses between a mate search, a bare evaluation and a timed search. While a
 * search runs, handleTestsuiteEvent logs its progress; the counts gather in one TestsuiteResult
 * that is passed along by reference.
 */
#include "frontend/test_suite.h"

#include <cerrno>
#include <cinttypes>
#include <memory>

#include "common/log.h"
#include "common/text.h"
#include "frontend/pgn/pgn_file.h"
#include "frontend/pgn/pgn_writer.h"
#include "search/threads.h"

namespace {

constexpr Milliseconds TESTSUITE_TIME_MS = 60000;
constexpr Milliseconds SHORTEST_TIME_FOR_SPEED = 1000;
constexpr int MATING_VALUE = 20000;
constexpr std::string_view MATE_MARK = "[#";

std::string getPvText(const SearchContext& context) {
    PgnGame game;
    // Going through a game record gives the moves numbers and SAN, and cuts the line to what
    // setGameFromVariation takes.
    setGameFromVariation(context.rootPosition, getMoves(context.principalVariation), game);
    return getMoveText(game.firstMove, "");
}

// Black's mating scores are shifted by a ply, so that they show the same number of moves from the other side.
int getValueForWhite(const SearchContext& context) {
    if (context.rootPosition.activeColor == WHITE) return context.pvValue;
    // With Black to move 300 becomes -300, but a mating score of 25000 becomes -24999.
    return context.pvValue > MATING_VALUE ? 1 - context.pvValue : -context.pvValue;
}

void logSearchProgress(const SearchContext& context) {
    logReport("%d: %s %s (%s) %s\n", context.iterationDepth,
              formatTime((getTimestamp() - context.startTime) / 1000).c_str(), getPvText(context).c_str(),
              valueToText(getValueForWhite(context)).c_str(), formatLongInteger(context.nodeCount).c_str());
}

void logSearchEffort(const SearchContext& context) {
    const Milliseconds elapsed = context.finishProcessTime - context.startProcessTime;
    logReport("%" PRIu64 " nodes in %" PRId64 " msec\n", getTotalNodeCount(), elapsed);
    // Nodes per millisecond are thousands of nodes per second: 3,000,000 nodes in 2000 msec make
    // 1500 knps. The threshold also rules out a division by zero.
    if (elapsed > SHORTEST_TIME_FOR_SPEED) logReport("%" PRIu64 " knps\n", getTotalNodeCount() / elapsed);
}

// Needs no lock, as the command thread only waits meanwhile.
void handleTestsuiteEvent(SearchEvent event, SearchContext& context) {
    if (event == SEARCH_EVENT_PV || event == SEARCH_EVENT_NEW_BEST_MOVE) logSearchProgress(context);
    if (event == SEARCH_EVENT_FINISHED) logSearchEffort(context);
}

MoveList getSolutions(const PgnGame& game) {
    MoveList solutions{};
    // The first move and its alternatives are the solutions; whatever follows them is ignored.
    // Repeated moves are dropped, since the mate test compares the lists one to one and would fail
    // on a duplicate.
    for (const MoveNode* node = game.firstMove; node != nullptr; node = node->alternative) {
        if (!moveIsInList(solutions, node->move)) appendMove(solutions, node->move);
    }
    return solutions;
}

void startSearchAndWait(SearchTask& task) {
    newGameFlag = true;
    startSearchThreads(task);
    // The task and its context are local to processPosition, so the threads must be done before
    // this returns.
    waitForSearchThreads();
}

bool solveBySearch(SearchTask& task) {
    task.mode = SEARCH_TASK_SOLUTIONS;
    startSearchAndWait(task);
    return moveIsInList(task.solutions, task.resultMove);
}

// The solutions must be all of the mating moves, and nothing else.
bool solveMateProblem(SearchTask& task, int mateDepth) {
    task.mode = SEARCH_TASK_MATE_PROBLEM;
    task.mateDepth = mateDepth;
    startSearchAndWait(task);
    // The order of the moves does not matter, but one too many or too few fails.
    return std::ranges::is_permutation(task.solutions, task.mateMoves, movesAreEqual);
}

// Exercises the evaluation; its value is not reported.
void solveByEvaluation(const Position& position) {
    static EvaluationTables tables;
    evaluatePositionUncached(position, tables, evaluationWeights);
}

std::optional<int> getMateDepth(const PgnGame& game) {
    // The mark stands in the White tag: "[#3" there asks for a mate in 3. A mark without a number
    // gives 0, and no mark at all means an ordinary position.
    const std::size_t mark = game.white.find(MATE_MARK);
    if (mark == std::string::npos) return std::nullopt;
    return parseLeadingInt(game.white.substr(mark + MATE_MARK.size())).value_or(0);
}

void countUnsolved(TestsuiteResult& result, std::int64_t number) {
    result.failed += 1;
    result.unsolvedNumbers += formatText("%" PRId64 " ", number);
}

void processPosition(const PgnGame& game, std::int64_t number, bool evaluateOnly, TestsuiteResult& result) {
    SearchContext context;
    // A position that is refused counts as failed, and the suite goes on with the next.
    if (const SetUpResult setUp = setContextFromFen(context, getStartFen(game)); setUp != SetUpResult::ACCEPTED) {
        logReport("Invalid position: %s\n", describeRefusal(setUp));
        countUnsolved(result, number);
        return;
    }
    logPosition(context.position);
    context.limits = {.timeTarget = TESTSUITE_TIME_MS, .timeMaximum = TESTSUITE_TIME_MS};
    context.eventCallback = handleTestsuiteEvent;

    SearchTask task = {.context = &context, .solutions = getSolutions(game)};
    // Looked at before `evaluateOnly`, so mate problems are searched even then.
    if (const std::optional<int> mateDepth = getMateDepth(game)) {
        (solveMateProblem(task, *mateDepth) ? result.solved : result.failed) += 1;
    } else if (evaluateOnly) {
        // Counts as neither solved nor failed, so a run that only evaluates can report few solved
        // positions and still have no failures.
        solveByEvaluation(context.position);
    } else if (solveBySearch(task)) {
        result.solved += 1;
    } else {
        countUnsolved(result, number);
    }
    result.nodes += task.nodeCount;
}

}  // namespace

std::optional<TestsuiteResult> processTestsuite(const char* path, bool evaluateOnly) {
    PgnFile file;
    if (!openPgnSource(file, path)) return std::nullopt;
    logReport("\nProcessing file '%s' [%" PRId64 " game(s)]\n", path, file.numberOfGames);

    TestsuiteResult result;
    result.positions = file.numberOfGames;
    // Games are numbered from 1, both for getPgnGame and in the log.
    for (std::int64_t number = 1; number <= file.numberOfGames; ++number) {
        const std::unique_ptr<PgnGame> game = getPgnGame(file, number, FenUse::ALWAYS);
        if (game == nullptr) {
            // `errno` has to be read before another call can overwrite it. One unreadable game
            // gives up the whole suite, along with the counts so far.
            reportFileError(path, errno);
            return std::nullopt;
        }
        logReport("\n%" PRId64 " (%" PRId64 "): %s-%s\n", number, file.numberOfGames, game->white.c_str(),
                  game->black.c_str());
        processPosition(*game, number, evaluateOnly, result);
    }
    logReport("\nTestsuite '%s': %d/%" PRId64 " solved, %s nodes\n", path, result.solved, file.numberOfGames,
              formatLongInteger(result.nodes).c_str());
    logReport("Not solved: %s\n", result.unsolvedNumbers.c_str());
    return result;
}
