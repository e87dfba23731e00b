#include "frontend/book/book_builder.h"
#include "frontend/start_up.h"
#include "frontend/uci/uci.h"

int main(int argc, char** argv) {
    const CommandLineOptions options = parseCommandLine({argv, argv + argc});
    initializeModules(options);
    if (options.uciMode) acceptUciCommands(stdin);
    if (!options.uciMode && options.bookSourceFile != nullptr && !buildBook(options.bookSourceFile)) return -1;
    return 0;
}
