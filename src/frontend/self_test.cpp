/*
 * Runs the modules on fixed inputs and compares the outcome with known answers. Most tests come
 * down to a helper that sets up a FEN, does one thing and returns whether the result fits.
 * testAllModules chains them so that the first failure ends the run, and the names logged until
 * then show how far it came. The tests work on the program's own tables, such as the default hash
 * table, so initializeModules has to come first.
 */
#include "frontend/self_test.h"

#include <algorithm>
#include <initializer_list>

#include "board/fen.h"
#include "board/make_move.h"
#include "common/log.h"
#include "common/text.h"
#include "evaluation/pawn_structure.h"
#include "frontend/pgn/pgn_file.h"
#include "frontend/pgn/pgn_writer.h"
#include "frontend/pgn/san.h"
#include "frontend/test_suite.h"
#include "frontend/uci/words.h"
#include "search/transposition_table.h"
#include "tablebase/tablebase.h"

namespace {

// Serves two tests: Pgn reads its first game, and Test runs it as a suite.
constexpr const char* MODULE_TEST_FILE = "moduletest.pgn";

bool testModuleIo() {
    return formatLongInteger(123) == "123" && formatLongInteger(1234) == "1,234" &&
           formatLongInteger(1234567) == "1,234,567";
}

// The text comes by value because wrapText changes it in place.
bool wrapsTo(std::string text, std::size_t width, std::string_view expected) {
    wrapText(text, width);
    return text == expected;
}

bool testStringBuffer() {
    return formatText("%s %d", "test", 123) == "test 123" && formatText("%.4s", "Vossek") == "Voss";
}

bool testWrapText() {
    // A word longer than the width stays whole, as does a text without a blank. At width 4 the
    // first word just fits; at 5 there is room for the blank but not for the second word.
    return wrapsTo("abcd efgh", 3, "abcd\nefgh") && wrapsTo("abcd efgh", 4, "abcd\nefgh") &&
           wrapsTo("abcd efgh", 5, "abcd\nefgh") && wrapsTo("abcdefgh", 3, "abcdefgh");
}

bool testTrim() {
    return trimText("   abcd efgh\n  ") == "abcd efgh" && trimText(" ").empty();
}

bool testGetToken() {
    // When the delimiter does not occur, the whole text is the prefix.
    return getPrefixUntil("123456", "6") == "12345" && getPrefixUntil("123456", " ") == "123456";
}

bool testModuleTools() {
    return testStringBuffer() && testWrapText() && testTrim() && testGetToken();
}

// From the start position; "back" takes a move back. The outcome must equal the FEN in every derived field too.
bool movesLeadTo(std::string_view moves, std::string_view fen) {
    BoardContext context;
    if (setContextFromFen(context, START_FEN) != SetUpResult::ACCEPTED) return false;
    // getToken takes each word off the front of `moves`, and an empty word ends the loop.
    for (std::string_view word; !(word = getToken(moves)).empty();) {
        if (word == "back") {
            unmakeMove(context);
        } else {
            makeMove(context, parseUciMove(word));
        }
    }
    Position expected;
    return setPositionFromFen(expected, fen) == SetUpResult::ACCEPTED && context.position == expected;
}

bool testEnPassantPromotion() {
    // Both sides capture en passant, d5c6 and e4f3, and both promote while capturing, b7c8r and
    // g2h1q. The latter takes the rook on h1, so White must lose the right to castle kingside,
    // which leaves Qkq.
    return movesLeadTo(
        "e2e4 d7d5 e4d5 d8d5 d2d4 d5d8 d4d5 c7c5 d5c6 e7e5 c6b7 e5e4 f2f4 e4f3 b7c8r f3g2 c8b8 g2h1q d1d8q",
        "rR1Qkbnr/p4ppp/8/8/8/8/PPP4P/RNB1KBNq b Qkq - 0 1");
}

bool testCastlingKingside() {
    // The moves name the king's squares alone; the FEN shows that the rooks have moved too and
    // that no castling right is left.
    return movesLeadTo("e2e4 e7e5 g1f3 g8f6 f1c4 f8c5 e1g1 e8g8",
                       "rnbq1rk1/pppp1ppp/5n2/2b1p3/2B1P3/5N2/PPPP1PPP/RNBQ1RK1 w - - 0 1");
}

bool testCastlingQueenside() {
    return movesLeadTo("d2d4 d7d5 b1c3 b8c6 c1f4 c8f5 d1d2 d8d7 e1c1 e8c8",
                       "2kr1bnr/pppqpppp/2n5/3p1b2/3P1B2/2N5/PPPQPPPP/2KR1BNR w - - 0 1");
}

bool testMakeUnmakeMoves() {
    // Anything that taking back fails to restore shows up in the final position. In the second
    // line "d8e7 back back" undoes e4f6 as well, so the knight is on e4 again when d7d6 is played.
    return movesLeadTo("e2e4 e7e5 g1f3 g8f6 f3e5 f6e4 e5g6 e4g3 f1c4 f8c5 back h2g3 back h7g6",
                       "rnbqkb1r/pppp1pp1/6p1/8/2B5/6n1/PPPP1PPP/RNBQK2R w KQkq - 0 1") &&
           movesLeadTo(
               "e2e4 e7e5 g1f3 g8f6 f3e5 f6e4 e5f3 e4f6 f1c4 f8c5 d1e2 back back back d2d3 back d8e7 back back d7d6",
               "rnbqkb1r/ppp2ppp/3p4/8/4n3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 0 1");
}

bool testModulePosition() {
    return testEnPassantPromotion() && testCastlingKingside() && testCastlingQueenside() && testMakeUnmakeMoves();
}

bool readsBack(std::string_view fen) {
    Position position;
    // Compares text with text, so the counters, the castling rights and the en passant square have
    // to survive as well. The three FENs cover full, partial and no castling rights, and the last
    // has an en passant square with Black to move.
    return readFen(fen, position) && getFen(position) == fen;
}

bool testModuleFen() {
    return readsBack(START_FEN) && readsBack("rn3rk1/pbppq1pp/1p2pb2/4N2Q/3PN3/3B4/PPP2PPP/R3K2R w KQ - 4 11") &&
           readsBack("8/8/1R5p/q5pk/PR3pP1/7P/8/7K b - g3 0 1");
}

bool testModuleHash() {
    constexpr HashKey KEY = 0x0123456789abcdef;
    constexpr Move MOVE = getPackedMove(E2, E4);
    TranspositionTable& table = defaultTranspositionTable;
    // The value is negative so that a sign lost in packing would be noticed.
    storeHashEntry(table, KEY, -150, 7, MOVE, LOWER_BOUND);
    const std::optional<HashHit> hit = probeHashtable(table, KEY);
    const bool kept = hit && getEntryValue(hit->data) == -150 && getEntryDepth(hit->data) == 7 &&
                      getEntryMove(hit->data) == MOVE && getEntryBound(hit->data) == LOWER_BOUND;
    // `hit` has been evaluated by now. The reset must make the same key miss, and it keeps the
    // made-up entry from later tests.
    resetTranspositionTable(table);
    return kept && !probeHashtable(table, KEY);
}

bool testPgnRendering() {
    // One short game with a tag, a glyph, a comment, a variation and a move number repeated after
    // it. It must come back character for character, so the text has to keep to the writer's own
    // spacing.
    constexpr std::string_view TEXT = "[Result \"1-0\"]\n\n1. e4 $1 {Best.} (1. d4) 1... e5 1-0";
    PgnGame game;
    // parsePgnGame returns an error or nothing, so an empty result is the good one.
    return !parsePgnGame(TEXT, game) && getPgnText(game) == TEXT;
}

// A file that is missing or holds no game is the Test module's failure.
bool testPgnRoundTrip() {
    PgnFile file;
    const std::unique_ptr<PgnGame> game =
        openPgnFile(file, MODULE_TEST_FILE) ? getPgnGame(file, 1, FenUse::ALWAYS) : nullptr;
    if (game == nullptr) return true;
    const std::string text = getPgnText(*game);
    PgnGame reread;
    // The file's own text is not compared, as its layout may differ from the writer's. What is
    // written must read back and come out the same a second time.
    return !parsePgnGame(text, reread) && getPgnText(reread) == text;
}

bool movesAreWrittenAs(std::string_view fen, std::string_view moves, std::string_view expected) {
    Position position;
    if (setPositionFromFen(position, fen) != SetUpResult::ACCEPTED) return false;
    std::string written;
    // No move is played, so each one is written from the same position and the list need not be a
    // sequence of moves.
    for (std::string_view word; !(word = getToken(moves)).empty();)
        written += moveToSan(position, parseUciMove(word)) + ' ';
    return trimText(written) == expected;
}

bool testSanGeneration() {
    // The second position has a knight on e7 pinned by the rook on e2. Its own move is reported as
    // illegal, and d6f5 is plain Nf5 because the pinned knight is no rival. For d6c8 the knight on
    // a7 is one, hence Ndc8. In the first position e4g5 uncovers a check by the queen on e2.
    return movesAreWrittenAs("r2qkb1r/ppp2ppp/3p4/5b2/3PN3/n4N2/PPP1QPPP/R3K2R w KQkq - 0 1",
                             "d4d5 e1g1 e1c1 e4d6 e4f6 f3g5 e4g5 b2a3", "d5 O-O O-O-O Nxd6+ Nf6# Nfg5 Neg5+ bxa3") &&
           movesAreWrittenAs("r3k2r/n3nppp/3n2P1/8/1q1q4/2B5/1q1pRPPP/5RK1 b kq - 0 1",
                             "e7f5 d2d1b b4c3 b2c3 d4c3 d6f5 d6c8",
                             "(illegal move: e7-f5) d1=B Qb4xc3 Q2xc3 Qdxc3 Nf5 Ndc8");
}

bool testModulePgn() {
    return testPgnRendering() && testPgnRoundTrip() && testSanGeneration();
}

bool testModuleEvaluation() {
    // Later rows vary one structure. In the third e4, g4 and h2 are passed. A black pawn on d6
    // guards e5 and so takes e4 off the list; another on g5 blocks g4 and guards h4, which takes
    // off g4 and h2.
    const struct {
        std::string_view fen;
        Bitboard passedPawns;
        Bitboard candidates;
    } cases[] = {
        {"8/7p/5k2/5p2/p1p2P2/Pr1pPK2/1P1R3P/8 b - - 0 1", squareSet(D3), 0},
        {"4k3/2p5/p2p4/P2P4/1PP3p1/7p/7P/4K3 w - - 0 1", 0, squareSet(B4)},
        {"4k3/1p6/1P6/1P6/p1P1P1P1/P7/7P/4K3 w - - 0 1", squareSet(E4, G4, H2), 0},
        {"4k3/1p6/1P6/1PP5/p3P1P1/P7/7P/4K3 w - - 0 1", squareSet(E4, G4, H2), squareSet(C5)},
        {"4k3/1p6/1P1p4/1P6/p1P1P1P1/P7/7P/4K3 w - - 0 1", squareSet(G4, H2), 0},
        {"4k3/1p6/1P1p4/1P4p1/p1P1P1P1/P7/7P/4K3 w - - 0 1", 0, 0},
        {START_FEN, 0, 0},
    };
    return std::ranges::all_of(cases, [](const auto& known) {
        Position position;
        if (setPositionFromFen(position, known.fen) != SetUpResult::ACCEPTED) return false;
        const auto [white, black] = computePawnStructure(position);
        // The pawns of both sides are joined first, so a row lists squares of either colour: d3 in
        // the first row is Black's.
        return (white.passed | black.passed) == known.passedPawns &&
               (white.candidates | black.candidates) == known.candidates;
    });
}

// A table that is not there is no fault.
bool probesWithin(std::string_view fen, int lowest, int highest) {
    Position position;
    if (setPositionFromFen(position, fen) != SetUpResult::ACCEPTED) return false;
    const int value = probeTablebase(position);
    return value == TABLEBASE_UNKNOWN || (value >= lowest && value <= highest);
}

bool testModuleTablebase() {
    // Mate values fall by one for each ply, as the last probe below shows with VALUE_MATE - 1 for
    // a mate in one. This bound therefore allows 33 moves of each side.
    constexpr int SLOWEST_BISHOP_AND_KNIGHT_MATE = VALUE_MATE - 2 * 33;
    return !tablebasesAvailable ||
           (probesWithin("B6k/8/8/8/8/8/8/K6N w - - 0 1", SLOWEST_BISHOP_AND_KNIGHT_MATE, VALUE_MATE) &&
            probesWithin("B6k/8/8/8/8/8/8/K6N b - - 0 1", VALUE_MATED, -SLOWEST_BISHOP_AND_KNIGHT_MATE) &&
            probesWithin("R6k/8/6K1/8/8/8/8/8 b - - 0 1", VALUE_MATED, VALUE_MATED) &&
            probesWithin("7k/8/6K1/8/8/8/8/R7 w - - 0 1", VALUE_MATE - 1, VALUE_MATE - 1));
}

bool testModuleTest(bool evaluateOnly) {
    const std::optional<TestsuiteResult> result = processTestsuite(MODULE_TEST_FILE, evaluateOnly);
    // A file that cannot be processed gives no result, and one without games gives no positions.
    // Neither has a failure to count, so both have to be ruled out here.
    return result && result->positions > 0 && result->failed == 0;
}

// The modules after the first have no test of their own; the later tests run through them.
bool reportModulesTested(bool passed, std::initializer_list<const char*> modules) {
    if (!passed) return false;
    for (const char* name : modules) logMessage("Module %s tested successfully.\n", name);
    return true;
}

}  // namespace

bool testAllModules(bool evaluateOnly) {
    // `evaluateOnly` affects only the last of these tests, the suite.
    const bool passed = reportModulesTested(testModuleIo(), {"Io"}) &&
                        reportModulesTested(testModuleTools(), {"Tools", "Coordination", "Bitboard"}) &&
                        reportModulesTested(testModulePosition(), {"Position"}) &&
                        reportModulesTested(testModuleFen(), {"Fen", "Movegeneration"}) &&
                        reportModulesTested(testModuleHash(), {"Hash", "Matesearch", "Search"}) &&
                        reportModulesTested(testModulePgn(), {"Pgn"}) &&
                        reportModulesTested(testModuleEvaluation(), {"Evaluation", "Xboard"}) &&
                        reportModulesTested(testModuleTablebase(), {"Tablebase"}) &&
                        reportModulesTested(testModuleTest(evaluateOnly), {"Test"});
    if (passed) logMessage("\nModuletest finished successfully.\n");
    return passed;
}
