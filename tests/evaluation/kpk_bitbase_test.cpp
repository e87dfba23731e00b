#include "evaluation/kpk_bitbase.h"

#include <gtest/gtest.h>

#include "support/positions.h"

TEST(KpkBitbase, KnowsTheResultForTheSideToMove) {
    constexpr int WIN = 800, DRAW = 0, LOSS = -800;
    const struct {
        std::string_view fen;
        int value;
    } cases[] = {
        {"7k/8/8/8/8/8/P7/K7 w - - 0 1", WIN},      // the pawn runs home
        {"k7/8/K7/P7/8/8/8/8 w - - 0 1", DRAW},     // a rook's pawn, with the defender in the corner
        {"8/8/4k3/8/4K3/4P3/8/8 w - - 0 1", DRAW},  // the opposition decides
        {"8/8/4k3/8/4K3/4P3/8/8 b - - 0 1", LOSS},
        {"8/8/8/8/8/4k3/4p3/7K w - - 0 1", LOSS},   // a black pawn, and the files mirrored
        {"7K/8/k1P5/7p/8/8/8/8 w - - 0 1", DRAW},   // Reti's study: the king chases two goals at once
        {"8/8/8/8/7P/K1p5/8/7k b - - 0 1", DRAW},   // the same for black
        {"8/8/8/3pK3/2kP4/8/8/8 w - - 0 1", LOSS},  // whoever moves gives up the pawn
        {"8/8/8/3pK3/2kP4/8/8/8 b - - 0 1", LOSS},
        {"8/8/8/P7/7p/8/8/1K1k4 w - - 0 1", WIN},   // a race: the new queen guards h1
        {"8/8/8/P7/7p/8/8/1K4k1 w - - 0 1", DRAW},  // but cannot beat a rook's pawn that has its king beside it
        {"8/8/4k3/8/4K3/8/8/8 b - - 0 1", WIN},     // bare kings, at the far end of the table
    };
    for (const auto& [fen, value] : cases) {
        const Position position = positionOf(fen);
        ASSERT_TRUE(isKpkMaterial(position)) << fen;
        EXPECT_EQ(probeKpkBitbase(position), value) << fen;
    }
}

TEST(KpkBitbase, DeclinesWhatItDoesNotHold) {
    for (const std::string_view fen : {
             "4k3/8/8/8/8/8/3PP3/4K3 w - - 0 1",
             "4k3/3pp3/8/8/8/8/8/4K3 w - - 0 1",
             "4k1n1/8/8/8/8/8/4P3/4K3 w - - 0 1",
             "4k3/8/8/8/3pP3/8/8/4K3 b - e3 0 1",
         }) {
        EXPECT_FALSE(isKpkMaterial(positionOf(fen))) << fen;
    }
}
