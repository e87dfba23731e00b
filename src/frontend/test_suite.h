// Test suites: PGN files whose games are positions, each with its solutions as the first move and its alternatives.
// A White tag that holds "[#n" marks a mate in n.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct TestsuiteResult {
    std::int64_t positions = 0;
    int solved = 0;
    int failed = 0;  // a position that is only evaluated is neither
    std::uint64_t nodes = 0;
    std::string unsolvedNumbers;  // mate problems are not listed
};

// Searches each position for up to a minute and reports as it goes. With `evaluateOnly`, only the mate problems are
// searched. Nothing, after one line on standard error, when the file cannot be read or is no PGN.
std::optional<TestsuiteResult> processTestsuite(const char* path, bool evaluateOnly);
