// A test driver: reads one FEN a line and prints one answer for each.
#include <functional>
#include <iostream>
#include <string>
#include <string_view>

#include "board/set_up.h"
#include "common/text.h"
#include "evaluation/evaluation.h"
#include "frontend/start_up.h"
#include "support/perft.h"
#include "tablebase/tablebase.h"

namespace {

// Prints one line for each line read, so that a refused FEN still takes up its place and answers
// can be matched to input by position. The exit code is 0 even if FENs were refused.
int answerEachFen(const CommandLineOptions& options, const std::function<std::string(BoardContext&)>& answer) {
    initializeModules(options);
    BoardContext context;
    for (std::string line; std::getline(std::cin, line);) {
        const SetUpResult result = setContextFromFen(context, trimText(line));
        if (result == SetUpResult::ACCEPTED) {
            std::cout << answer(context) << '\n';
        } else {
            std::cout << "invalid: " << describeRefusal(result) << '\n';
        }
    }
    return 0;
}

std::string describeProbe(BoardContext& context) {
    const int value = probeTablebase(context.position);
    // TABLEBASE_UNKNOWN is a marker, so its number must not be printed as if it were a value.
    return value == TABLEBASE_UNKNOWN ? "unknown" : std::to_string(value);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "perft" && argc == 3) {
        // Text that is no number counts as depth 0, and anything above MAX_DEPTH is cut down to
        // it.
        const int depth = std::min(parseLeadingInt(argv[2]).value_or(0), MAX_DEPTH);
        return answerEachFen({}, [depth](BoardContext& context) { return std::to_string(perft(context, depth)); });
    }
    if (command == "eval" && argc == 2) {
        // Being static, the tables can be used by the lambda without a capture, and they last for
        // all FENs.
        static EvaluationTables tables;
        return answerEachFen({}, [](BoardContext& context) {
            return std::to_string(evaluatePositionUncached(context.position, tables, evaluationWeights));
        });
    }
    if (command == "probe" && argc == 3) return answerEachFen({.tablebasePath = argv[2]}, describeProbe);
    std::cerr << "usage: inspect perft DEPTH | eval | probe DIRS\n";
    return 2;
}
