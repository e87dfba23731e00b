// The search signature: the nodes of a fixed set of searches. Only a change to how the engine plays may alter it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "support/engine_process.h"

constexpr long long SEARCH_SIGNATURE = 4669208;

constexpr auto SIGNATURE_POSITIONS = std::to_array<std::string_view>({
    "startpos moves e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6",
    "fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "fen r1bq1rk1/pp2bppp/2n1pn2/2pp4/2PP4/1PN1PN2/PB2BPPP/R2QK2R b KQ - 1 8",
    "fen 2r3k1/1q1nbppp/r3p3/3pP3/pPpP4/P1Q2N2/2RN1PPP/2R4K b - b3 0 23",
    "fen 8/7p/5k2/5p2/p1p2P2/Pr1pPK2/1P1R3P/8 b - - 0 1",
    "fen 8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
});

inline long long computeSearchSignature(EngineProcess& engine) {
    long long nodes = 0;
    for (const std::string_view position : SIGNATURE_POSITIONS) {
        engine.send("ucinewgame");
        engine.send("position " + std::string(position));
        nodes += numberAfter(lastInfoOf(engine.search("go depth 10")), "nodes");
    }
    return nodes;
}
