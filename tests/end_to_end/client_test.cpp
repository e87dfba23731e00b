#include "engine_fixture.h"

// The adapter checks every move by its own rules, and ends the game at an illegal one.
TEST(Client, PolyglotPlaysAGameWithAPromotionToItsEnd) {
    const ScratchDirectory scratch;
    EngineProcess adapter({"/usr/games/polyglot", "-noini", "-ec", joinLines(engineCommand, ' ')});
    adapter.send("xboard\nprotover 2");
    adapter.readUntil("feature done=1");
    adapter.send("new\neasy\nforce\nsetboard 4k3/8/4K3/4P3/8/8/8/8 w - - 0 1\nsd 8\ngo");

    std::string game;
    std::optional<std::string> line;
    while ((line = adapter.readLine()) && !line->ends_with('}')) {
        game += *line + '\n';
        if (line->starts_with("move ")) adapter.send("go");
    }
    EXPECT_EQ(line, "1-0 {White mates}") << game;
    EXPECT_TRUE(contains(game, "move e7e8q\n"));
    adapter.send("quit");
    EXPECT_EQ(adapter.finish(), 0);
}
