/*
 * Sets up the modules, then either serves UCI commands from standard input or runs the batch jobs
 * that the command line asks for.
 */
#include "common/log.h"
#include "frontend/book/book_builder.h"
#include "frontend/self_test.h"
#include "frontend/start_up.h"
#include "frontend/test_suite.h"
#include "frontend/uci/uci.h"

namespace {

// A POSIX shell sees 255, as only the low eight bits are kept.
constexpr int EXIT_STATUS_FAILED = -1;

// The first job to fail keeps the later ones from running. With none asked for, this succeeds.
bool runBatchJobs(const CommandLineOptions& options) {
    if (options.moduleTest && !testAllModules(options.evaluateOnly)) {
        logMessage("\n##### Moduletest failed! #####\n");
        return false;
    }
    if (options.testSuiteFile != nullptr && !processTestsuite(options.testSuiteFile, options.evaluateOnly))
        return false;
    if (options.bookSourceFile != nullptr && !buildBook(options.bookSourceFile)) return false;
    logMessage("Main thread terminated.\n");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLineOptions options = parseCommandLine({argv, argv + argc});
    initializeModules(options);
    if (!options.uciMode) return runBatchJobs(options) ? 0 : EXIT_STATUS_FAILED;
    acceptUciCommands(stdin);
    return 0;
}
