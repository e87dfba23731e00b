// What a search learns about quiet moves: killers for each ply, and statistics by man and target square.
#pragma once

#include <span>

#include "board/context.h"
#include "board/history_index.h"

struct History {
    HistoryTable historyTable{};  // the sort values of quiet moves
    HistoryTable historyTries{};  // how often a move was searched at a node that a quiet move cut off,
    HistoryTable historyHits{};   // and how often it was that move
};

void clearHistory(History& history);

// Raises the sort value of a quiet move that was best at the context's ply, and makes it a killer there.
void rewardQuietMove(BoardContext& context, History& history, Move move, int bonus);

// Takes history indices: of the quiet moves that a node searched, and of the one that cut it off.
void countCutOff(History& history, std::span<const std::uint16_t> tried, int hit);

// Copies the killers of the same side's previous turn behind those of the context's ply.
inline const KillerMoves& inheritKillerMoves(BoardContext& context) {
    KillerMoves& killers = context.undoRecords[context.ply].killerMoves;
    const KillerMoves& earlier = context.ply >= 2 ? context.undoRecords[context.ply - 2].killerMoves : NO_KILLERS;
    killers[2] = earlier[0];
    killers[3] = earlier[1];
    return killers;
}
