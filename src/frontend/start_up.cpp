/*
 * Reads the command line into options, from which initializeModules then sets up the log, the
 * search, the tables and the tablebases.
 */
#include "frontend/start_up.h"

#include <string_view>

#include "board/piece_attacks.h"
#include "common/log.h"
#include "evaluation/piece_squares.h"
#include "search/extensions.h"
#include "search/transposition_table.h"
#include "tablebase/tablebase.h"

CommandLineOptions parseCommandLine(std::span<const char* const> arguments) {
    CommandLineOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Keeps `++i` within the arguments. A final "-t" matches no branch and is passed over.
        const bool valueFollows = i + 1 < arguments.size();
        if (argument == "-m") {
            options.moduleTest = true;
        } else if (argument == "-d") {
            options.evaluateOnly = true;
        } else if (argument == "-t" && valueFollows) {
            // The value is consumed whatever it looks like: in "-t -m" the file is named "-m", and
            // no module test is asked for.
            options.testSuiteFile = arguments[++i];
        } else if (argument == "-e" && valueFollows) {
            options.tablebasePath = arguments[++i];
        } else if (argument == "-b" && valueFollows) {
            options.bookSourceFile = arguments[++i];
        }
    }
    // Only "-m" and "-t" end UCI mode; "-d", "-e" and "-b" leave it on.
    options.uciMode = !options.moduleTest && options.testSuiteFile == nullptr;
    return options;
}

void initializeModules(const CommandLineOptions& options) {
    initializeLog(options.uciMode);
    initializeModuleCoordination();
    initializeModuleBitboard();
    initializeModuleSearch();
    initializeDefaultHashtable();
    initializeModuleTablebase(options.tablebasePath);
    initializePieceSquareTables();
}
