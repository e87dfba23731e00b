/*
 * Checks how command line options choose between UCI mode and the tests.
 */
#include "frontend/start_up.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CommandLine, OnlyTestsLeaveUciMode) {
    const auto parse = [](std::vector<const char*> arguments) { return parseCommandLine(arguments); };
    EXPECT_TRUE(parse({"talvek", "-d", "-b", "games", "-e", "tables", "--help", "-t"}).uciMode);
    EXPECT_FALSE(parse({"talvek", "-m"}).uciMode);

    // Each -t takes the next argument as its file, even -m, and the last one wins.
    const CommandLineOptions options = parse({"talvek", "-t", "first", "-t", "-m"});
    EXPECT_FALSE(options.uciMode || options.moduleTest);
    EXPECT_STREQ(options.testSuiteFile, "-m");
}
