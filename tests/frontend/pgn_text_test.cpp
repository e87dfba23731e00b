/*
 * Parses PGN text into a tree of moves and renders that tree again, so that most expectations are
 * plain strings. parsePgnGame returns an error when it cannot go on, hence EXPECT_FALSE stands for
 * text that was read through. The writer tests read the renderings back, and set the moves that
 * pgn-extract finds in them against those it finds in the source file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "frontend/pgn/pgn_file.h"
#include "frontend/pgn/pgn_format.h"
#include "frontend/pgn/pgn_writer.h"
#include "support/game_tree.h"
#include "support/positions.h"
#include "support/scratch_directory.h"

namespace {

constexpr const char* ANNOTATED_GAMES = TEST_DATA_DIR "/annotated.pgn";

std::string withTags(std::string_view moveText) {
    return std::string("[Event \"?\"]\n\n").append(moveText);
}

std::string repeat(std::string_view text, int count) {
    std::string repeated;
    while (count-- > 0) repeated += text;
    return repeated;
}

// A game without moves fails here, since two empty trees would agree whatever the writer did. A
// failed ASSERT leaves only this helper, and the calling test goes on.
void expectRoundTrip(std::string_view text) {
    PgnGame game;
    PgnGame reread;
    ASSERT_FALSE(parsePgnGame(text, game));
    ASSERT_NE(game.firstMove, nullptr);
    ASSERT_FALSE(parsePgnGame(getPgnText(game), reread));
    EXPECT_TRUE(haveSameMoves(game, reread)) << text.substr(0, 200);
    EXPECT_EQ(getPgnHeader(game), getPgnHeader(reread));
}

// What an independent reader makes of the games of a file, its complaints included.
std::string extractMoves(const std::string& path) {
    // Standard error reaches the file only because 2>&1 follows >moves; the other way round it
    // would go where standard output went before.
    const std::string command = "/usr/games/pgn-extract -s --nocomments --novars '" + path + "' >moves 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return readFile("moves");
}

}  // namespace

TEST(PgnParser, MatchesWholeTagNames) {
    PgnGame game;
    // WhiteElo and EventDate begin like White and Event, yet must not fill them. The 300 letters
    // of Site are cut to 255, and Round, whose quote is never closed, is left out.
    ASSERT_FALSE(parsePgnGame("[WhiteElo \"2400\"]\r\n[EventDate \"2001\"]\r\n[White \"Mate [#2] %s\"]\r\n[Site \"" +
                                  repeat("s", 300) + "\"]\r\n[Round \"1\r\n\r\n1. e4 {[Black \"B\"]} *",
                              game));
    EXPECT_EQ(getPgnHeader(game),
              "[Site \"" + repeat("s", 255) + "\"]\n[White \"Mate [#2] %s\"]\n[WhiteElo \"2400\"]\n");
    EXPECT_EQ(game.moveText, "1. e4 {[Black \"B\"]} *");
}

// The header ends or is interrupted differently in each text, yet all yield the same two tags and
// two moves. In the seventh, the ; comment runs past \r up to \n, or its e5 would count too.
TEST(PgnParser, FindsTheEndOfTheTags) {
    for (const char* text : {
             "[White \"W\"]\n% no tag\n[Black \"B\"]\n \n1. e4 e5",
             "[White \"W\"]\r\n[Black \"B\"]\r\n\r\n1. e4\n\ne5",
             "[White \"W\"]\n [Black \"B\"]\n1. e4 e5",
             "[White \"W\"]\n[Black \"B\"]\n\t\n1. e4 e5",
             "[White \"W\"]\n[Black \"B\"]\n{\n\n[Site \"S\"]} 1. e4 e5",
             "[White \"W\"]\n[Black \"B\"]\n1. e4\n\ne5",
             "[White \"W\"]\r[Black \"B\"]\n1. e4 ; e6\re5\ne5",
             "[White \"W\"]\n%[Site \"S\"]\n[Black \"B\"]\n1. e4 e5",
             "[White\n\"W\"]\n[Black \"B\"]\n1. e4 e5",
             "[White \"W\"]\n[Black \"B\"]\n[Site \"S\n\n1. e4 e5",
             "[White \"W\"]\n[Black \"B\"]\n[Site \"S\n1. e4 e5",
         }) {
        PgnGame game;
        EXPECT_FALSE(parsePgnGame(text, game)) << text;
        EXPECT_EQ(getPgnText(game), "[White \"W\"]\n[Black \"B\"]\n\n1. e4 e5") << text;
    }
}

// A pair may break between its parts and within its value, which then holds a newline, whatever ends the lines.
TEST(PgnParser, ReadsATagPairOverTwoLines) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"[Event \"a\nb\"]", "[Event \"a\nb\"]\n[White \"W\"]\n[Black \"B\"]\n"},
        {"[Event\n\"a\"]", "[Event \"a\"]\n[White \"W\"]\n[Black \"B\"]\n"},
        {"[Event \"a\"\n]", "[Event \"a\"]\n[White \"W\"]\n[Black \"B\"]\n"},
        {"[Result\n\"1-0\"]", "[White \"W\"]\n[Black \"B\"]\n[Result \"1-0\"]\n"},
    };
    for (const auto& [tagPair, header] : cases) {
        for (const std::string_view lineEnd : {"\n", "\r\n", "\r"}) {
            std::string text;
            for (const char character : "[White \"W\"]\n" + std::string(tagPair) + "\n[Black \"B\"]\n\n1. e4 e5") {
                text += character == '\n' ? lineEnd : std::string_view(&character, 1);
            }
            PgnGame game;
            // The parser is given the last character of the line end: \n for \r\n, and \r where a
            // lone \r ends the lines.
            EXPECT_FALSE(parsePgnGame(text, game, FenUse::IF_SET_UP, lineEnd.back())) << text;
            EXPECT_EQ(getPgnHeader(game), header) << text;
            EXPECT_EQ(getMoveText(game.firstMove, ""), "1. e4 e5") << text;
        }
    }
}

TEST(PgnParser, ReadsMoveText) {
    // Alternatives to one move form a chain, which is rendered nested: the variations 1. d4 and 1.
    // c4 after 1. e4 come out with 1. c4 inside the parentheses of 1. d4. A later comment replaces
    // an earlier one on the same move, while $ codes add up.
    const std::pair<const char*, const char*> cases[] = {
        {"e4 e5 Nf3!? Nc6 Bb5 1/2-1/2", "1. e4 e5 2. Nf3 Nc6 3. Bb5"},
        {"{dropped} $3 1. e4 {old} $1 {new} $14 e5 {unclosed", "1. e4 $1 $14 {new} e5 {unclosed}"},
        {"1. e4 (1. d4 d5) (1. c4 (1. b3) e5) (1. f4) e5",
         "1. e4 (1. d4 (1. c4 (1. b3 (1. f4)) 1... e5) 1... d5) 1... e5"},
        {"() 1. e4 () ( {no move} ) (()) e5", "1. e4 e5"},
        {"(1. d4 d5) 1. e4", "1. d4 d5"},
        {"1.e4{a good move}e5$1(1...c5$2$3{b})2.Nf3(2.f4)",
         "1. e4 {a good move} e5 $1 (1... c5 $2 $3 {b}) 2. Nf3 (2. f4)"},
        {"1. e4; or 1. d4 (\ne5 {a; b} ; or 2. f4 {\r\n2. Nf3 ; Nc6", "1. e4 e5 {a; b} 2. Nf3"},
        {"%c3\n1. e4 {a\n%b}\n %c3 (\ne5", "1. e4 {a\n%b} e5"},
    };
    // One game serves all cases, so each parse must also clear what the last one left.
    PgnGame game;
    for (const auto& [moveText, rendered] : cases) {
        EXPECT_FALSE(parsePgnGame(withTags(moveText), game)) << moveText;
        EXPECT_EQ(getMoveText(game.firstMove, ""), rendered);
    }
}

TEST(PgnParser, ReadsZerosAsCastlingWhereThatIsLegal) {
    const std::string tags = "[FEN \"r3k3/8/8/8/8/8/8/4K2R w Kq - 0 1\"]\n\n";
    // White may castle only on the king's side here, Black only on the queen's. So Black's 0-0 in
    // the second case yields no move, nor does White's 0-0-0 in the third.
    const std::pair<const char*, const char*> cases[] = {
        {"1.0-0 0-0-0! 2. Kh1 0-1", "1. O-O O-O-O 2. Kh1"},
        {"1. Kf1 0-0", "1. Kf1"},
        {"0-0-0 10-0 0-01 1. Kf1", "1. Kf1"},
    };
    PgnGame game;
    for (const auto& [moveText, rendered] : cases) {
        // The tags lack SetUp, so under IF_SET_UP the FEN would be ignored.
        EXPECT_FALSE(parsePgnGame(tags + moveText, game, FenUse::ALWAYS)) << moveText;
        EXPECT_EQ(getMoveText(game.firstMove, ""), rendered);
    }
}

TEST(PgnParser, LinksLinesToWhatLedUpToThem) {
    PgnGame game;
    ASSERT_FALSE(parsePgnGame(withTags("1. e4 e5 (1... c5 2. Nf3)"), game));
    ASSERT_EQ(game.lastMove, game.firstMove->next);
    // The previous of an alternative is the move before it, not the sibling it replaces: 1... c5
    // leads back to 1. e4, as 1... e5 does.
    const MoveNode* variation = game.lastMove->alternative;
    EXPECT_EQ(game.lastMove->previous, game.firstMove);
    EXPECT_EQ(variation->previous, game.firstMove);
    EXPECT_EQ(variation->next->previous, variation);
}

TEST(PgnParser, ChoosesTheStartPosition) {
    const std::string fen = "[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 7\"]";
    const struct {
        std::string tags;
        FenUse fenUse;
        std::string_view rendered;
        SetUpResult result = SetUpResult::ACCEPTED;
    } cases[] = {
        {"[SetUp \"1\"]" + fen, FenUse::IF_SET_UP, "7. e4"},
        {fen, FenUse::IF_SET_UP, "1. e4"},
        {fen, FenUse::ALWAYS, "7. e4"},
        {"[SetUp \"1\"]", FenUse::ALWAYS, "1. e4"},
        {"[SetUp \"0\"]", FenUse::IF_SET_UP, "1. e4"},
        {"[FEN \"8/8/8/8/8/8/4P3/4K3 w - -\"]", FenUse::ALWAYS, "", SetUpResult::WRONG_KING_COUNT},
    };
    // The number before e4 tells which position was used: 7 comes from the FEN, 1 from the normal
    // start.
    for (const auto& [tags, fenUse, rendered, result] : cases) {
        PgnGame game;
        Position position;
        // A refused FEN is no parse error: the game just has no moves, and the reason comes from
        // setPositionFromGame.
        EXPECT_FALSE(parsePgnGame(tags + "\n\ne4", game, fenUse)) << tags;
        EXPECT_EQ(getMoveText(game.firstMove, ""), rendered) << tags;
        EXPECT_EQ(setPositionFromGame(position, game), result) << tags;
    }
}

TEST(PgnParser, ReportsWhereItCannotGoOn) {
    const struct {
        std::string moveText;
        std::string_view rest;
        // Set where the text names a definite move that is not legal, such as Black's castling
        // after 1. d4.
        Move move;
    } cases[] = {
        {"1. e4 e5 2. Ke3 Nc6", "Ke3 Nc6", NO_MOVE},
        {"1. e4 (1. d4 O-O) e5", "O-O) e5", moveOf("e8g8")},
        {"1. e9 *", "e9 *", NO_MOVE},
        {"e4" + repeat("(d4", MAX_VARIATION_DEPTH) + "(c4", "(c4", NO_MOVE},
    };
    for (const auto& [moveText, rest, move] : cases) {
        PgnGame game;
        const std::optional<PgnError> error = parsePgnGame(withTags(moveText), game);
        ASSERT_TRUE(error) << rest;
        // The rest begins at the token that failed. In the last case MAX_VARIATION_DEPTH open
        // parentheses are accepted and one more is not.
        EXPECT_EQ(error->text, rest);
        EXPECT_EQ(error->move, move) << rest;
    }
}

TEST(PgnWriter, RendersAnnotatedGamesThatOtherProgramsRead) {
    const ScratchDirectory directory;
    PgnFile file;
    ASSERT_TRUE(openPgnFile(file, ANNOTATED_GAMES));
    std::string rendered;
    for (std::int64_t number = 1; number <= file.numberOfGames; ++number) {
        expectRoundTrip(readPgnGameText(file, number).value());
        rendered += getPgnText(*getPgnGame(file, number)) + "\n\n";
    }
    std::istringstream lines(rendered);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;

    writeFile("rendered.pgn", rendered);
    // Both calls write the file moves, so the first result is kept in a string before the second
    // overwrites it.
    const std::string moves = extractMoves("rendered.pgn");
    EXPECT_EQ(moves, extractMoves(ANNOTATED_GAMES));
    // Two outputs without moves would be equal too, so one known ending must be there.
    EXPECT_NE(moves.find("Qcxe1# 0-1"), std::string::npos) << moves;
}

TEST(PgnWriter, RendersAnyGameReadably) {
    expectRoundTrip("[Annotator \"none of the tags that are kept\"]\n\n1. e4 e5");
    expectRoundTrip("[Result \"draw\"]\n\n1. e4 e5");
    expectRoundTrip(withTags(repeat("Nf3 Nf6 Ng1 Ng8 ", 10'000)));
    expectRoundTrip(withTags("e4" + repeat("(d4 d5 (e6))", 10'000) + "e5"));
    expectRoundTrip(withTags("e4" + repeat("(d4", MAX_VARIATION_DEPTH)));
    // Each round leaves four parentheses open, hence the division by 4. Its last Nf3 is the move
    // that the next round's variations replace.
    expectRoundTrip(withTags(
        "e4" + repeat("(Nf3) (Nf3 Nf6 (Nf6) (Nf6 Ng1 (Ng1) (Ng1 Ng8 (Ng8) (Ng8 Nf3 ", MAX_VARIATION_DEPTH / 4)));
}

TEST(PgnWriter, RendersTheStartOfAVariation) {
    std::vector<std::uint16_t> line;
    for (int i = 0; i < 3; ++i) {
        for (const char* move : {"g8f6", "g1f3", "f6g8", "f3g1"}) line.push_back(getShortMove(moveOf(move)));
    }
    const std::string fen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 9";
    PgnGame game;
    setGameFromVariation(positionOf(fen), line, game);
    // Twelve moves went in and eight come out: after the eighth the start position stands for the
    // third time. A start other than the usual one brings in the SetUp and FEN tags.
    EXPECT_EQ(getPgnText(game),
              "[SetUp \"1\"]\n[FEN \"" + fen + "\"]\n\n9... Nf6 10. Nf3 Ng8 11. Ng1 Nf6 12. Nf3 Ng8 13. Ng1");

    // NO_MOVE as the second move ends the line, though ten more follow it.
    line[1] = getShortMove(NO_MOVE);
    setGameFromVariation(positionOf(fen), line, game);
    EXPECT_EQ(getMoveText(game.firstMove, "*"), "9... Nf6 *");
}
