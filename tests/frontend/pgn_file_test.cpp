#include "frontend/pgn/pgn_file.h"

#include <gtest/gtest.h>

#include <cerrno>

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

TEST(PgnFile, GivesNoGameThatWasCutShortSinceOpening) {
    const ScratchDirectory directory;
    writeFile("games.pgn", "[A]\n\n1. e4 e5");
    PgnFile file;
    ASSERT_TRUE(openPgnFile(file, "games.pgn"));
    writeFile("games.pgn", "[A]\n\n1. e4");
    EXPECT_EQ(getPgnGame(file, 1), nullptr);
    EXPECT_EQ(errno, ENODATA);
}
