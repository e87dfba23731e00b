#include "frontend/pgn/pgn_file.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "frontend/pgn/pgn_writer.h"
#include "support/scratch_directory.h"

TEST(PgnFile, FindsItsGames) {
    const std::string longGame = "[A]\n\n{" + std::string(20'000, '\n') + "[B]}";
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
        ASSERT_TRUE(openPgnFile(file, "games.pgn"));
        ASSERT_EQ(file.numberOfGames, std::ssize(games)) << content;
        for (std::size_t i = 0; i < games.size(); ++i) EXPECT_EQ(readPgnGameText(file, i + 1), games[i]);
        EXPECT_EQ(getPgnGame(file, 0), nullptr);
        EXPECT_EQ(getPgnGame(file, file.numberOfGames + 1), nullptr);
    }
}

// As files from old Macs do, also when a newline was added at the end.
TEST(PgnFile, ReadsLinesThatEndWithCarriageReturns) {
    const ScratchDirectory directory;
    const std::string games = "[White \"A\"]\r[Black \"B\"]\r1. e4 ; e6\re5\r\r[White \"C\"]\r\r1. d4\r";
    for (const std::string& content : {games, games + "\n"}) {
        writeFile("games.pgn", content);
        PgnFile file;
        ASSERT_TRUE(openPgnFile(file, "games.pgn"));
        ASSERT_EQ(file.numberOfGames, 2);
        EXPECT_EQ(getPgnText(*getPgnGame(file, 1)), "[White \"A\"]\n[Black \"B\"]\n\n1. e4 e5");
        EXPECT_EQ(getPgnText(*getPgnGame(file, 2)), "[White \"C\"]\n\n1. d4");
    }
}

TEST(PgnFile, GivesNoGameThatWasCutShortSinceOpening) {
    const ScratchDirectory directory;
    writeFile("games.pgn", "[A]\n\n1. e4 e5");
    PgnFile file;
    ASSERT_TRUE(openPgnFile(file, "games.pgn"));
    writeFile("games.pgn", "[A]\n\n1. e4");
    EXPECT_EQ(getPgnGame(file, 1), nullptr);
    EXPECT_EQ(errno, ENODATA);
}
