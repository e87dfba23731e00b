/*
 * Keeps the statistics that order quiet moves: a score per move, counts of tries and hits, and two
 * killer moves per ply. Counters are halved when they reach their limit, which keeps them within
 * 16 bits and lets old results fade.
 */
#include "search/history.h"

namespace {

constexpr int HISTORY_LIMIT = 16384;

// Rounds up, so that no count of tries falls to 0.
void halveHistory(HistoryTable& table) {
    for (std::uint16_t& entry : table) entry = static_cast<std::uint16_t>((entry + 1) / 2);
}

void halveHistoryPairs(History& history) {
    halveHistory(history.historyTries);
    halveHistory(history.historyHits);
}

void addKillerMove(KillerMoves& killers, Move killer) {
    // Without this test, a repeated killer would fill both places and push out the other one.
    if (killers[0] == killer) return;
    killers[1] = killers[0];
    killers[0] = killer;
}

}  // namespace

void clearHistory(History& history) {
    history.historyTable.fill(0);
    history.historyTries.fill(1);
    history.historyHits.fill(1);
}

void rewardQuietMove(BoardContext& context, History& history, Move move, int bonus) {
    std::uint16_t& value = history.historyTable[getHistoryIndex(move, context.position)];
    value = static_cast<std::uint16_t>(value + bonus);
    if (value > HISTORY_LIMIT) halveHistory(history.historyTable);

    // Needs the position before the move, while the piece still stands on its from square. The
    // killer is stored with that piece as its value.
    setMoveValue(move, context.position.board[getFromSquare(move)]);
    addKillerMove(context.undoRecords[context.ply].killerMoves, move);
}

void countCutOff(History& history, std::span<const std::uint16_t> tried, int hit) {
    for (const int index : tried) {
        // Tries and hits are halved together, so that their ratio roughly survives.
        if (++history.historyTries[index] == HISTORY_LIMIT) halveHistoryPairs(history);
    }
    ++history.historyHits[hit];
}
