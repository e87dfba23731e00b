#include "frontend/uci/uci.h"

#include <string>

#include "common/text.h"
#include "frontend/uci/options.h"
#include "frontend/uci/output.h"
#include "frontend/uci/protocol.h"
#include "frontend/uci/search_commands.h"
#include "frontend/uci/words.h"

namespace {

// Starts high, so that the first move list counts as a new game.
std::size_t lastPositionMoveCount = 1000;

void identifyEngine() {
    sendToGui("id name Talvek 1.3.6 QX (rev.344) Linux");
    sendToGui("id author Oskel Varrin");
    announceOptions();
    sendToGui("uciok");
}

// Making, emptying or first writing a large table takes long, and now no clock is running.
void handleIsready() {
    if (!protocolState.searching) {
        applyPendingHashSize();
        if (newGameFlag) emptySearchTables();
        prepareThreadTables();
    }
    sendToGui("readyok");
}

// "moves" before "fen" leaves the FEN empty, which no set-up accepts.
void readStartPosition(std::string_view line) {
    if (!hasKeyword(line, "fen")) return;
    const std::string_view beforeMoves = line.substr(0, findKeyword(line, "moves"));
    uciGame.fen = trimText(getTextAfterKeyword(beforeMoves, "fen").value_or("").substr(0, PGN_TAG_LENGTH));
    uciGame.setUp = '1';
}

// The list ends at the first word that is no legal move. A "position" without "moves" is a list of none, so that when
// the engine opens a game, the first list that follows does not announce that game a second time.
void readMoves(std::string_view moves) {
    std::size_t count = 0;
    for (std::string_view word = getToken(moves); !word.empty(); word = getToken(moves)) {
        if (!appendMoveToGame(uciGame, parseUciMove(word))) {
            sendToGui("info string Illegal move: %s; the moves before it stand", std::string(word).c_str());
            break;
        }
        ++count;
    }

    // Not every interface sends "ucinewgame". A list that is one move shorter is only a move taken back.
    if (count + 1 < lastPositionMoveCount) startNewGame();
    lastPositionMoveCount = count;
}

void handlePosition(std::string_view line) {
    resetPgnGame(uciGame);
    readStartPosition(line);
    Position start;
    if (const SetUpResult result = setPositionFromGame(start, uciGame); result != SetUpResult::ACCEPTED) {
        sendToGui("info string Invalid position: %s", describeRefusal(result));
    } else {
        readMoves(getTextAfterKeyword(line, "moves").value_or(""));
    }
}

// False for "quit". Unknown commands are ignored, as the protocol asks.
bool handleCommand(std::string_view line) {
    const std::lock_guard lock(uciMutex);
    const std::string_view command = getPrefixUntil(line, WHITE_SPACE);
    if (command == "uci") identifyEngine();
    if (command == "isready") handleIsready();
    if (command == "ucinewgame") startNewGame();
    if (command == "setoption") handleSetoption(line);
    if (command == "position") handlePosition(line);
    if (command == "stop") handleStop();
    if (command == "ponderhit") handlePonderhit();
    if (command == "go") handleGo(line);
    return command != "quit";
}

// Of any length; false at the end of the input.
bool readLine(std::FILE* input, std::string& line) {
    line.clear();
    for (int character; (character = std::getc(input)) != '\n';) {
        if (character == EOF) return !line.empty();
        line += static_cast<char>(character);
    }
    return true;
}

}  // namespace

void acceptUciCommands(std::FILE* input) {
    for (std::string line; readLine(input, line);) {
        if (!handleCommand(trimText(line))) break;
    }
    const std::lock_guard lock(uciMutex);
    endSearch();
}
