// The program under test, started afresh for each test in an empty directory.
#pragma once

#include <gtest/gtest.h>

#include "support/engine_process.h"
#include "support/scratch_directory.h"

// From the command line of the tests: the program, with its emulator if it needs one.
inline Lines engineCommand;

inline Lines engineCommandWith(const Lines& switches) {
    Lines command = engineCommand;
    command.insert(command.end(), switches.begin(), switches.end());
    return command;
}

inline std::string joinLines(const Lines& lines, char separator = '\n') {
    std::string text;
    for (const std::string& line : lines) text += line + separator;
    return text;
}

inline testing::AssertionResult contains(const std::string& text, std::string_view part) {
    if (text.find(part) != std::string::npos) return testing::AssertionSuccess();
    return testing::AssertionFailure() << '"' << part << "\" is missing from:\n" << text;
}

// The sanitizers report through the exit status, so every test ends by checking it.
class EngineFixture : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(engine.finish(), 0); }

    Lines search(const std::string& position, std::string_view go) {
        engine.send("position " + position);
        return engine.search(go);
    }

    std::string bestMoveOf(const std::string& position, std::string_view go) {
        return wordAfter(search(position, go).back(), "bestmove");
    }

    ScratchDirectory scratch;
    EngineProcess engine{engineCommand};
};
