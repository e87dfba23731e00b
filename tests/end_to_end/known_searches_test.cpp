/*
 * Repeats recorded searches and compares depth, score, node count and best move with the stored
 * results, so a change in search behaviour shows even where the move stays the same.
 */
#include "engine_fixture.h"
#include "support/cases.h"
#include "support/signature.h"

namespace {

using KnownSearches = EngineFixture;

// From "depth" to the score.
std::string withoutTime(const std::string& info) {
    // Cuts from the first word up to the second, leaving out the time and whatever else varies
    // with speed.
    const auto part = [&](const char* from, const char* to) {
        return info.substr(info.find(from), info.find(to) - info.find(from));
    };
    return part("depth", " time") + part(" nodes", " tbhits");
}

}  // namespace

TEST_F(KnownSearches, GiveTheSignature) {
    EXPECT_EQ(computeSearchSignature(engine), SEARCH_SIGNATURE);
}

TEST_F(KnownSearches, AgreeNodeForNode) {
    for (const auto& row : readCases("searches.tsv", '\t')) {
        Lines output;
        // Starting with ucinewgame keeps one row from influencing the next. Of several searches in
        // a row, the last is compared.
        for (const std::string& command : splitFields("ucinewgame;" + row[0], ';')) {
            engine.send(command);
            if (command.starts_with("go")) output = engine.readUntil("bestmove");
        }
        EXPECT_EQ(withoutTime(lastInfoOf(output)) + ' ' + output.back(), row[1]) << row[0];
    }
}
