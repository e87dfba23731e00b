// Feeds the input to the command loop. Every "go" must be answered once, whatever stands around it.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

#include "common/text.h"
#include "frontend/uci/uci.h"
#include "frontend/uci/words.h"
#include "fuzz/target.h"

namespace {

int countLinesStartingWith(const std::string& text, std::string_view word) {
    int count = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::string_view first = getPrefixUntil(trimText(line), WHITE_SPACE);
        if (first == "quit") break;
        if (first == word) ++count;
    }
    return count;
}

// Filling a table of gigabytes is what the option is for, and nothing that a fuzzer can afford.
bool asksForLargeTable(std::string_view input) {
    for (std::size_t at; (at = input.find("Hash")) != std::string_view::npos; input.remove_prefix(at + 1)) {
        const std::int64_t megabytes = getIntegerAfterKeyword(input.substr(at), "value").value_or(0);
        if (megabytes > 16 && megabytes < 100'000'000) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchDirectory keepsTheLogOutOfTheWay;
    std::string input(beginInput(data, size));
    if (input.empty() || asksForLargeTable(input)) return 0;

    const int output = memfd_create("output", 0);
    dup2(output, STDOUT_FILENO);
    std::FILE* commands = fmemopen(input.data(), input.size(), "r");
    acceptUciCommands(commands);
    std::fclose(commands);

    const std::string answers = readFile("/proc/self/fd/" + std::to_string(output));
    close(output);
    require(countLinesStartingWith(answers, "bestmove") == countLinesStartingWith(input, "go"));
    return 0;
}
