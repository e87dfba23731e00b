// The static evaluation: what a position is worth without looking at any move.
#pragma once

#include "evaluation/king_shelter.h"
#include "evaluation/pawn_structure.h"

// One thread's caches. They only save time: no value depends on what they hold. Too large for the stack.
struct EvaluationTables {
    PawnHashtable pawnHashtable{};
    KingShelterCache kingShelterCache;
};

// In centipawns, for the side to move.
int evaluatePositionUncached(const Position& position, EvaluationTables& tables, const EvaluationWeights& weights);

inline void clearEvaluationTables(EvaluationTables& tables) {
    tables.pawnHashtable.fill({});
    tables.kingShelterCache.slots.fill(0);
}
