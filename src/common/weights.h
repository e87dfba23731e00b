// The evaluation and search parameters that UCI options can set.
#pragma once

struct EvaluationWeights {
    int queenOpening = 990;
    int queenEndgame = 1092;
    int rookOpening = 484;
    int rookEndgame = 560;
    int bishopOpening = 352;
    int bishopEndgame = 336;
    int knightOpening = 338;
    int knightEndgame = 352;
    int pawnOpening = 88;
    int pawnEndgame = 112;
    int threatLimit = 20;
    int bishopPairEndgame = 67;
    int bishopPairOpening = 52;

    bool operator==(const EvaluationWeights&) const = default;
};

constexpr EvaluationWeights DEFAULT_WEIGHTS;

// Belongs to the thread that handles commands; every search works on a copy taken at its start.
inline EvaluationWeights evaluationWeights;
