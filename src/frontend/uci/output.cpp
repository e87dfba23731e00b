/*
 * Turns the events of a running search into UCI lines on standard output. The search calls
 * handleSearchEvent, which takes uciMutex and picks the report; some reports wait until the search
 * has run for a minimum time. The final report sends the best move with an expected reply, or
 * leaves it unsent while pondering, and updates protocolState so that the command side knows
 * whether a "bestmove" is still owed.
 */
#include "frontend/uci/output.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "board/legal_moves.h"
#include "board/make_move.h"
#include "common/text.h"
#include "frontend/uci/protocol.h"

namespace {

// A short search is over before anyone could read these lines.
constexpr Milliseconds PRINCIPAL_VARIATION_DELAY = 250;
constexpr Milliseconds CURRENT_MOVE_DELAY = 500;

Milliseconds getElapsedTime(const SearchContext& context) {
    return context.currentTime - context.startTime;
}

std::string getLineText(const PrincipalVariation& line) {
    std::string text;
    for (const Move move : getMoves(line)) {
        if (!text.empty()) text += ' ';
        text += moveToCoordinateText(move);
    }
    return text;
}

// The minus sign of a mate score is taken from the value here, so a side that is being mated reads
// "mate -3", for example.
std::string getScoreText(int value) {
    if (std::abs(value) <= VALUE_CP_LIMIT) return formatText("cp %d", value);
    return formatText("mate %s%d", value < 0 ? "-" : "", movesUntilMate(value));
}

void reportPrincipalVariation(SearchContext& context) {
    sendToGui("info depth %d seldepth %d time %" PRId64 " nodes %" PRIu64 " pv %s score %s tbhits %" PRIu64,
              context.iterationDepth, context.selDepth, getElapsedTime(context), std::uint64_t{context.nodeCount},
              getLineText(context.principalVariation).c_str(), getScoreText(context.pvValue).c_str(), context.tbHits);
    // Lets reportStatistics see whether this search has shown a line yet.
    context.pvLineCount += 1;
}

void reportPrincipalVariationIfDue(SearchContext& context) {
    if (getElapsedTime(context) >= PRINCIPAL_VARIATION_DELAY) reportPrincipalVariation(context);
}

void reportCurrentMoveIfDue(const SearchContext& context) {
    if (getElapsedTime(context) < CURRENT_MOVE_DELAY) return;
    sendToGui("info depth %d seldepth %d currmove %s currmovenumber %d", context.iterationDepth, context.selDepth,
              moveToCoordinateText(context.currentRootMove).c_str(), context.currentRootMoveNumber);
}

void reportStatistics(SearchContext& context) {
    const std::uint64_t nodes = getTotalNodeCount();
    // Counts at least one millisecond, since a search that has just begun would otherwise divide
    // by zero.
    const double seconds = static_cast<double>(std::max<Milliseconds>(getElapsedTime(context), 1)) / 1000;
    const double fill =
        static_cast<double>(getTotalNewEntries()) / static_cast<double>(context.transpositionTable->entries.size());
    // The fill is sent in thousandths: 250 new entries in a table of 1000 give 250. More new
    // entries than places are cut to 1000.
    sendToGui("info time %" PRId64 " nodes %" PRIu64 " nps %.0f hashfull %.0f tbhits %" PRIu64, getElapsedTime(context),
              nodes, static_cast<double>(nodes) / seconds, 1000 * std::min(fill, 1.0), context.tbHits);
    reportCurrentMoveIfDue(context);
    // Makes up for a first line that was held back by the delay, so a long iteration does not
    // leave the GUI without one.
    if (context.pvLineCount == 0) reportPrincipalVariationIfDue(context);
}

// The reply that the principal variation expects. It may come from the table, where another position can have left it.
Move getPonderMove(const SearchContext& context) {
    if (context.principalVariation.length < 2) return NO_MOVE;
    // Works on a copy, because the reply can be tested only after the best move has been played.
    // The caller has already ruled out NO_MOVE as best move.
    Position position = context.rootPosition;
    playMove(position, context.bestMove);
    const Move reply = context.principalVariation.moves[1];
    return isLegalMove(position, reply) ? reply : NO_MOVE;
}

// A ponder search that ends by itself holds its move back until "stop" or "ponderhit".
void reportEndOfSearch(SearchContext& context) {
    // Must read pondering before it is cleared below. If the move is held, searching ends up false
    // with bestMoveSent still false, which is how "stop" and "ponderhit" recognise a move to
    // release.
    if (!protocolState.pondering) reportBestMove(context);
    protocolState.searching = false;
    protocolState.pondering = false;
}

}  // namespace

void sendToGui(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
    std::putchar('\n');
    // Standard output may be a pipe with a full buffer policy; without the flush the GUI could
    // wait for a line that is still in memory.
    std::fflush(stdout);
}

void reportBestMove(SearchContext& context) {
    reportPrincipalVariation(context);
    if (context.bestMove == NO_MOVE) {
        reportNoMove();
        return;
    }
    const Move ponderMove = getPonderMove(context);
    const std::string ponderText = ponderMove == NO_MOVE ? "" : " ponder " + moveToCoordinateText(ponderMove);
    sendToGui("bestmove %s%s", moveToCoordinateText(context.bestMove).c_str(), ponderText.c_str());
    // Handed to the next search through the template; startNewGame sets it back to 0.
    searchTemplate.previousSearchValue = getMoveValue(context.bestMove);
    protocolState.bestMoveSent = true;
}

void reportNoMove() {
    sendToGui("bestmove 0000");
    protocolState.bestMoveSent = true;
}

void handleSearchEvent(SearchEvent event, SearchContext& context) {
    // The mutex is not recursive and is taken on the thread that raises the event. Whoever waits
    // for a running search to finish must therefore let go of it first, as endSearch does.
    const std::lock_guard lock(uciMutex);
    switch (event) {
        case SEARCH_EVENT_FINISHED: reportEndOfSearch(context); break;
        case SEARCH_EVENT_PV: reportPrincipalVariationIfDue(context); break;
        case SEARCH_EVENT_NEW_BEST_MOVE: reportPrincipalVariation(context); break;
        case SEARCH_EVENT_CURRENT_MOVE: reportCurrentMoveIfDue(context); break;
        case SEARCH_EVENT_STATISTICS: reportStatistics(context); break;
    }
}
