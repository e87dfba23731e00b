/*
 * Lists the engine's settings for the GUI and applies each "setoption" line. A line is split into
 * a name and a one-word value; the name is compared with the fixed options and then with a table
 * of evaluation weights, which also supplies the ranges that are announced. A hash size takes a
 * detour through pendingHashMegabytes: it is applied at once when no search runs, and otherwise by
 * the next "go" or idle "isready".
 */
#include "frontend/uci/options.h"

#include <optional>

#include "common/text.h"
#include "frontend/uci/output.h"
#include "frontend/uci/protocol.h"
#include "frontend/uci/words.h"
#include "tablebase/tablebase.h"

namespace {

constexpr int MIN_HASH_MEGABYTES = 8;

// The weight is a pointer to member, so one row serves both DEFAULT_WEIGHTS, where the default is
// read, and evaluationWeights, where the setting is written.
struct WeightOption {
    const char* name;
    int EvaluationWeights::* weight;
    int min;
    // The GUI is told this limit, but values up to max are accepted: "Threat Limit" announces 600
    // and still takes 1000 unchanged.
    int announcedMax;
    int max;
};

// Multiplies before it divides and drops the fraction: 325 at -10 percent gives 325 * 90 / 100 =
// 292.
constexpr int percentOf(int value, int percent) {
    return value * (percent + 100) / 100;
}

constexpr WeightOption valueOption(const char* name, int EvaluationWeights::* weight) {
    const int max = percentOf(DEFAULT_WEIGHTS.*weight, 10);
    return {name, weight, percentOf(DEFAULT_WEIGHTS.*weight, -10), max, max};
}

constexpr std::array WEIGHT_OPTIONS = {
    valueOption("Value Pawn Opening", &EvaluationWeights::pawnOpening),
    valueOption("Value Pawn Endgame", &EvaluationWeights::pawnEndgame),
    valueOption("Value Knight Opening", &EvaluationWeights::knightOpening),
    valueOption("Value Knight Endgame", &EvaluationWeights::knightEndgame),
    valueOption("Value Bishop Opening", &EvaluationWeights::bishopOpening),
    valueOption("Value Bishop Endgame", &EvaluationWeights::bishopEndgame),
    valueOption("Value Rook Opening", &EvaluationWeights::rookOpening),
    valueOption("Value Rook Endgame", &EvaluationWeights::rookEndgame),
    valueOption("Value Queen Opening", &EvaluationWeights::queenOpening),
    valueOption("Value Queen Endgame", &EvaluationWeights::queenEndgame),
    valueOption("Value Bishop pair Opening", &EvaluationWeights::bishopPairOpening),
    valueOption("Value Bishop pair Endgame", &EvaluationWeights::bishopPairEndgame),
    WeightOption{"Threat Limit", &EvaluationWeights::threatLimit, 1, 600, 1100},
};

// Empty when no change is waiting. A second "Hash" during the same search replaces the first.
std::optional<int> pendingHashMegabytes;

void sendSpinOption(const char* name, int defaultValue, int min, int max) {
    sendToGui("option name %s type spin default %d min %d max %d", name, defaultValue, min, max);
}

// Both views point into the command line, so a Setting must not outlive it.
struct Setting {
    std::string_view name;
    std::string_view value;  // one word
};

// The name is all that stands between "name " and " value".
Setting parseSetoption(std::string_view line) {
    // For "setoption name Hash value 64" the rest is " Hash value 64" and nameEnd is 6, so the
    // name is the 4 characters from index 1, without the space on either side.
    const std::string_view rest = getTextAfterKeyword(line, "name").value_or("");
    const std::size_t nameEnd = findKeyword(rest, "value");
    // Below 2 the length nameEnd - 2 would wrap around. The empty Setting returned instead matches
    // no option.
    if (nameEnd == std::string_view::npos || nameEnd < 2) return {};
    std::string_view afterValue = rest.substr(nameEnd + std::string_view("value").size());
    return {rest.substr(1, nameEnd - 2), getToken(afterValue)};
}

void reportSizeKept(const char* option, int megabytes, const char* kept) {
    sendToGui("info string %s: %d MB are not available, keeping the present %s", option, megabytes, kept);
}

// 0, which is also what a word that is no number reads as, asks for the default.
int parseClampedInteger(std::string_view text, int min, int defaultValue, int max) {
    // For "Threat Limit", "0" gives the default, "-5" gives 1 and "2000" gives 1100.
    const int number = parseLeadingInt(text).value_or(0);
    return number == 0 ? defaultValue : std::clamp(number, min, max);
}

}  // namespace

void announceOptions() {
    sendSpinOption("Hash", 16, MIN_HASH_MEGABYTES, 4096);
    sendToGui("option name NalimovPath type string default <empty>");
    sendSpinOption("NalimovCache", 4, 1, 64);
    sendToGui("option name Ponder type check default true");
    sendSpinOption("Number Of Threads", 1, 1, MAX_THREADS);
    for (const WeightOption& option : WEIGHT_OPTIONS) {
        sendSpinOption(option.name, DEFAULT_WEIGHTS.*option.weight, option.min, option.announcedMax);
    }
}

void handleSetoption(std::string_view line) {
    const Setting setting = parseSetoption(line);
    const int number = parseLeadingInt(setting.value).value_or(0);
    if (setting.name == "NalimovPath") {
        initializeTablebases(setting.value);
    } else if (setting.name == "NalimovCache") {
        if (!setTablebaseCacheSize(number)) reportSizeKept("NalimovCache", number, "cache");
    } else if (setting.name == "Hash") {
        pendingHashMegabytes = std::max(number, MIN_HASH_MEGABYTES);
        if (!protocolState.searching) applyPendingHashSize();
    } else if (setting.name == "Number Of Threads") {
        setNumberOfThreads(number);
    }
    for (const WeightOption& option : WEIGHT_OPTIONS) {
        if (setting.name != option.name) continue;
        evaluationWeights.*option.weight =
            parseClampedInteger(setting.value, option.min, DEFAULT_WEIGHTS.*option.weight, option.max);
    }
}

void applyPendingHashSize() {
    if (!pendingHashMegabytes) return;
    waitForSearchThreads();  // helpers wind down after the end of the search has been reported
    if (!setHashtableSize(*pendingHashMegabytes)) reportSizeKept("Hash", *pendingHashMegabytes, "table");
    // Cleared after a failure too, so that a refused size is not tried again at the next "go".
    pendingHashMegabytes.reset();
}
