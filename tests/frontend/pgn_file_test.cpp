/*
 * Checks how a PGN file is cut into games and how their text comes back. openPgnFile finds the
 * games, which are then asked for by number, starting at 1. The first test compares the file's own
 * bytes through readPgnGameText; the second compares the result of getPgnText, in which line ends
 * have become newlines. The last test changes the file between opening and reading, since a game's
 * text is fetched only on request.
 */
#include "frontend/pgn/pgn_file.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "frontend/pgn/pgn_writer.h"
#include "support/scratch_directory.h"

TEST(PgnFile, FindsItsGames) {
    // The blank lines and the [B] are inside braces, so they do not begin another game.
    const std::string longGame = "[A]\n\n{" + std::string(20'000, '\n') + "[B]}";
    // The first game begins at the first tag line outside braces; a later one also needs a blank
    // line before it, and white space alone counts as blank. Braces nest, so "{ {a}" is still open
    // and hides [B]. A % in the first column takes its line out: "%{" opens no comment and "%[D]"
    // begins no game, but after a space it is ordinary text. Blank lines at the end are not part
    // of a game.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {"[A]\n[B]\n\ne4", {"[A]\n[B]\n\ne4"}},
        {"text [A]\n\n\n[B]\r\n \r\n [C]\n", {"[B]", "[C]"}},
        {"text\n[A]\n[B]\n\ntext\n[C]", {"[A]\n[B]\n\ntext\n[C]"}},
        {"{\n[A]}[B]\n[C]", {"[C]"}},
        {"[A]\n\n{ {a}\n\n[B] }\n\n[C]", {"[A]\n\n{ {a}\n\n[B] }", "[C]"}},
        {"[A]\n\n1. e4\n\t\f\n[B]\r\r\n\r\r\n[C]\n\n1. d4\r\r[D]", {"[A]\n\n1. e4", "[B]", "[C]\n\n1. d4\r\r[D]"}},
        {"[A]\r[B]\r\r1. e4\r\t\f\r[C]\r", {"[A]\r[B]\r\r1. e4", "[C]"}},
        {"[A]\n\n%{\n[B]\n %\n[C]\n\n%[D]\n\n[E]", {"[A]\n\n%{", "[B]\n %\n[C]\n\n%[D]", "[E]"}},
        {"\xEF\xBB\xBF[A]\n\n[B]", {"[A]", "[B]"}},
        {longGame + "\n\n[C]", {longGame, "[C]"}},
    };
    const ScratchDirectory directory;
    PgnFile file;
    for (const auto& [content, games] : cases) {
        writeFile("games.pgn", content);
        // The same PgnFile is opened again for each case, so nothing of the previous file may
        // remain in it.
        ASSERT_TRUE(openPgnFile(file, "games.pgn"));
        ASSERT_EQ(file.numberOfGames, std::ssize(games)) << content;
        for (std::size_t i = 0; i < games.size(); ++i) EXPECT_EQ(readPgnGameText(file, i + 1), games[i]);
        EXPECT_EQ(getPgnGame(file, 0), nullptr);
        EXPECT_EQ(getPgnGame(file, file.numberOfGames + 1), nullptr);
    }
}

// Carriage returns alone end the lines where they end most lines of the first 64 KiB, as in files from old Macs;
// otherwise newlines do.
TEST(PgnFile, ReadsLinesByTheLineEndThatMostOfItsStartUses) {
    const std::string macGames = "[White \"A\"]\r[Black \"B\"]\r1. e4 ; e6\re5\r\r[White \"C\"]\r\r1. d4\r";
    const std::string games = "[White \"A\"]\n[Black \"B\"]\n\n1. e4 e5\n\n[White \"C\"]\n\n1. d4\n";
    const std::vector<std::string> gamesRead = {"[White \"A\"]\n[Black \"B\"]\n\n1. e4 e5", "[White \"C\"]\n\n1. d4"};
    const auto replaceNewlines = [&](std::string_view lineEnd) {
        std::string text;
        for (const char byte : games) text += byte == '\n' ? lineEnd : std::string_view(&byte, 1);
        return text;
    };
    // The sample holds a newline and a lone carriage return, and ends in a carriage return that tips the count when
    // what follows makes it alone.
    const auto sampleEndingInReturn = [](char next) {
        std::string text = "[White \"A\"]\r\r1. e4\n";
        // 65,535 characters and the return fill 64 KiB exactly, so next is the first byte outside
        // the sample. Before 'x' the last return stands alone and returns win; before a newline it
        // is half of a pair, and the tie goes to newlines.
        text.resize(65'535, ' ');
        text += '\r';
        text += next;
        return text.append("\r\r[White \"B\"]\r\r1. d4\r");
    };
    // The first four files each hold one stray return among newlines, which must not change how
    // they are read.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"[Event \"A\rB\"]\n[Result \"1-0\"]\n\n1. e4 e5 1-0\n\n[Event \"C\"]\n[Result \"0-1\"]\n\n1. d4 d5 0-1\n",
         {"[Event \"A\rB\"]\n[Result \"1-0\"]\n\n1. e4 e5 1-0", "[Event \"C\"]\n[Result \"0-1\"]\n\n1. d4 d5 0-1"}},
        {"{Collected\ron a Mac}\n\n[Event \"A\"]\n[Result \"1-0\"]\n\n1. e4 e5 1-0\n",
         {"[Event \"A\"]\n[Result \"1-0\"]\n\n1. e4 e5 1-0"}},
        {"[White \"A\"]\r \n[Black \"B\"]\n\n1. e4 e5\n\n[White \"C\"]\n\n1. d4\n", gamesRead},
        {"%From a Mac\rwith love\n" + games, gamesRead},
        {macGames, gamesRead},
        {macGames + "\n", gamesRead},
        // A game in newlines after them keeps its tags, but its lines run together.
        {macGames + "\r[White \"D\"]\n\n1. c4\n", {gamesRead[0], gamesRead[1], "[White \"D\"]\n\n"}},
        {replaceNewlines("\r\n"), gamesRead},
        {replaceNewlines("\n\r"), gamesRead},
        {replaceNewlines("\r\r\n"), gamesRead},
        {sampleEndingInReturn('x'), {"[White \"A\"]\n\n1. e4", "[White \"B\"]\n\n1. d4"}},
        {sampleEndingInReturn('\n'), {"[White \"A\"]\n\n", "[White \"B\"]\n\n"}},
    };
    const ScratchDirectory directory;
    for (const auto& [content, gamesExpected] : cases) {
        // Cut to 100 characters because two of the contents are longer than 64 KiB.
        SCOPED_TRACE(testing::PrintToString(content.substr(0, 100)));
        writeFile("games.pgn", content);
        PgnFile file;
        ASSERT_TRUE(openPgnFile(file, "games.pgn"));
        ASSERT_EQ(file.numberOfGames, std::ssize(gamesExpected));
        for (std::size_t i = 0; i < gamesExpected.size(); ++i) {
            EXPECT_EQ(getPgnText(*getPgnGame(file, i + 1)), gamesExpected[i]);
        }
    }
}

TEST(PgnFile, GivesNoGameThatWasCutShortSinceOpening) {
    const ScratchDirectory directory;
    writeFile("games.pgn", "[A]\n\n1. e4 e5");
    PgnFile file;
    ASSERT_TRUE(openPgnFile(file, "games.pgn"));
    // The file shrinks from 13 bytes to 10, so the game found at opening can no longer be read in
    // full.
    writeFile("games.pgn", "[A]\n\n1. e4");
    EXPECT_EQ(getPgnGame(file, 1), nullptr);
    EXPECT_EQ(errno, ENODATA);
}
