// The groups of evaluation terms. Each gives white's score minus black's.
#pragma once

#include "evaluation/eval_info.h"
#include "evaluation/king_shelter.h"

// Mobility, threats and hemmed-in pieces. Comes first: it gathers the attacks that the others look at.
PackedScore evaluatePieces(const Position& position, EvalInfo& info);

// Outposts, open files, pins, the seventh rank and trapped bishops.
PackedScore evaluatePlacement(const Position& position, const EvalInfo& info);

PackedScore evaluateKingSafety(const Position& position, const EvalInfo& info, KingShelterCache& shelterCache);
PackedScore evaluatePassedPawns(const Position& position, const EvalInfo& info);

// Space, presence in the enemy half, blocked pawns and luft.
PackedScore evaluateTerritory(const Position& position, const EvalInfo& info);

// Drives the king of the weaker side into a corner when no pawn is left.
PackedScore evaluateWeakKing(const Position& position);

// What pieces are worth beyond their values, in the company that they have.
PackedScore evaluateMaterialAdjustments(const Position& position, const EvaluationWeights& weights);
