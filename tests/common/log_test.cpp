/*
 * Sends one message and one report through the log in both modes and checks what reaches standard
 * output and what the file. It then makes opening and closing the file fail and checks the
 * complaints.
 */
#include "common/log.h"

#include <gtest/gtest.h>

#include "support/scratch_directory.h"

namespace {

// What reaches standard output. Leaves the log in UCI mode, as the other tests expect it.
std::string logBothWays(bool uciMode, const std::string& report) {
    testing::internal::CaptureStdout();
    initializeLog(uciMode);
    logMessage("message;");
    logReport("%s", report.c_str());
    const std::string output = testing::internal::GetCapturedStdout();
    // The log is reset in another directory, so the file that the caller wants to read keeps its
    // contents.
    const ScratchDirectory keepsTheLog;
    initializeLog(true);
    return output;
}

}  // namespace

TEST(Log, RoutesEntriesOfAnyLengthByMode) {
    const ScratchDirectory scratch;
    const std::string report(20000, 'r');
    EXPECT_EQ(logBothWays(true, report), "");
    EXPECT_EQ(readFile("talvek.log"), "message;" + report);
    EXPECT_EQ(logBothWays(false, report), "message;" + report);
    // Outside UCI mode the message goes to standard output alone, the report to both places.
    EXPECT_EQ(readFile("talvek.log"), report);
}

TEST(Log, ComplaintsAreWholeLines) {
    const ScratchDirectory scratch;
    // A directory of that name cannot be opened for writing.
    std::filesystem::create_directory("talvek.log");
    EXPECT_EQ(logBothWays(true, "r"), "Could not open file 'talvek.log'.\nCould not open file 'talvek.log'.\n");
    EXPECT_EQ(logBothWays(false, "r"), "message;rCould not open file 'talvek.log'.\n");

    std::filesystem::remove("talvek.log");
    // /dev/full opens normally but refuses the data, which for so short a text comes out at
    // closing.
    std::filesystem::create_symlink("/dev/full", "talvek.log");
    EXPECT_EQ(logBothWays(true, "r"), "Could not close file 'talvek.log'.\nCould not close file 'talvek.log'.\n");
}
