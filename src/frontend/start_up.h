// The command line, and what has to be built before the first command or test runs.
#pragma once

#include <span>

// The texts point into the program's arguments.
struct CommandLineOptions {
    bool moduleTest = false;
    bool uciMode = true;
    bool evaluateOnly = false;
    const char* testSuiteFile = nullptr;
    const char* bookSourceFile = nullptr;
    const char* tablebasePath = nullptr;
};

// Ignores what it does not know, and a switch whose value is missing.
CommandLineOptions parseCommandLine(std::span<const char* const> arguments);

void initializeModules(const CommandLineOptions& options);
