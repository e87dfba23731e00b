#include "evaluation/evaluation.h"

#include "evaluation/endgame_scale.h"
#include "evaluation/kpk_bitbase.h"
#include "evaluation/material.h"
#include "evaluation/terms.h"

namespace {

constexpr PackedScore tempoBonus = packScore(20, 10);

constexpr int FULL_PHASE_WEIGHT = 24;
constexpr int ENDGAME_PHASE = 256;

// From 0 with all pieces on the board to ENDGAME_PHASE with none.
constexpr auto phaseTable = tabulate<FULL_PHASE_WEIGHT + 1>([](int weight) {
    return ((FULL_PHASE_WEIGHT - weight) * ENDGAME_PHASE + FULL_PHASE_WEIGHT / 2) / FULL_PHASE_WEIGHT;
});

int getGamePhase(const Position& position) {
    return phaseTable[std::min(position.phaseWeightSum, FULL_PHASE_WEIGHT)];
}

PackedScore evaluatePositionTerms(const Position& position, EvaluationTables& tables) {
    // The shelter values arrive from memory while the pieces are evaluated.
    for (const Color color : COLORS) tables.kingShelterCache.prefetch(getPawnKingHashKey(position, color));

    EvalInfo info;
    info.pawns = &probePawnHashtable(tables.pawnHashtable, position);
    const PackedScore pieces = evaluatePieces(position, info);
    return pieces + info.pawns->pawnScore + evaluatePlacement(position, info) +
           evaluateKingSafety(position, info, tables.kingShelterCache) + evaluatePassedPawns(position, info) +
           evaluateTerritory(position, info) + evaluateWeakKing(position);
}

// Blends the two halves by the phase. A drawish ending scales the endgame half, and three quarters of the other.
int interpolateValue(PackedScore score, const Position& position) {
    const int opening = getOpeningValue(score);
    const int endgame = getEndgameValue(score);
    const int endgameScale = getScaleFactor(position, (endgame != 0 ? endgame : opening) < 0 ? BLACK : WHITE);
    const int openingScale = (3 * endgameScale + SCALE_NONE) / 4;
    const int phase = getGamePhase(position);
    return (endgame * phase * endgameScale + opening * (ENDGAME_PHASE - phase) * openingScale) /
           (ENDGAME_PHASE * SCALE_NONE);
}

// Adds what needs no look at the board to the terms, and turns the sum into the value for the side to move.
int assembleEvaluation(const Position& position, PackedScore terms, const EvaluationWeights& weights) {
    const int sign = position.activeColor == WHITE ? 1 : -1;
    const PackedScore score =
        terms + evaluateMaterialAdjustments(position, weights) + position.psqScore + sign * tempoBonus;
    return sign * interpolateValue(score, position);
}

}  // namespace

int evaluatePositionUncached(const Position& position, EvaluationTables& tables, const EvaluationWeights& weights) {
    if (isKpkMaterial(position) && probeKpkBitbase(position) == 0) return 0;
    return assembleEvaluation(position, evaluatePositionTerms(position, tables), weights);
}
