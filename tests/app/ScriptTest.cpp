/*
 * Feeds script texts to Script::Parse and checks what comes back: a starting player and an ordered
 * list of steps, or a refusal with a line number and a message. Texts that should parse go through
 * Parsed, which turns a refusal into a test failure. The table of bad texts calls Script::Parse
 * itself, because there the refusal is the wanted result. Nothing is carried out, so the screens,
 * widgets and files named in the texts need not exist.
 */
#include <gtest/gtest.h>

#include "app/Script.h"

namespace cadence {
namespace {

using Kind = Script::Step::Kind;

// EXPECT_TRUE records a failure without ending the test, so a refused text still needs a value to
// return: an empty Script. That is why callers check steps.size() with ASSERT_EQ before they index
// into it.
Script Parsed(std::string_view text) {
    Script::Error error;
    auto script = Script::Parse(text, error);
    EXPECT_TRUE(script) << error.line << ": " << error.message;
    return script ? *script : Script{};
}

TEST(Script, ReadsEveryCommandWithItsArgumentsAndLine) {
    const Script script = Parsed(
        "# a new player's first round\n"
        "\n"
        "player returning\n"
        "song 3\n"
        "  tap 开始游戏按钮   # the start button\n"
        "wait 1.5\n"
        "wait-screen UIGameResult\n"
        "wait-screen UIGameRevive 4\n"
        "expect-screen UIGameMain\n"
        "expect-no-screen UIGamePause\n"
        "expect-text 歌名  Neon \t Avenue  \n"
        "expect-pref 3_BestScore 120\n"
        "set-pref RewardCountCoin 1.0\n"
        "bot die-at=7\n"
        "bot off\n"
        "screenshot /tmp/shot.png\r\n"
        "monkey 120 42\n"
        "monkey 2.5\n");
    EXPECT_EQ(script.player, Script::Player::Returning);
    // The text has eighteen lines. The comment, the blank line and the player command make no
    // step, which leaves fifteen.
    ASSERT_EQ(script.steps.size(), 15u);
    const auto& s = script.steps;
    EXPECT_EQ(s[0].kind, Kind::Song);
    EXPECT_EQ(s[0].songId, 3);
    EXPECT_EQ(s[0].line, 4);
    EXPECT_EQ(s[1].kind, Kind::Tap);
    EXPECT_EQ(s[1].name, "开始游戏按钮");
    EXPECT_EQ(s[2].kind, Kind::Wait);
    EXPECT_FLOAT_EQ(s[2].seconds, 1.5f);
    EXPECT_EQ(s[3].name, "UIGameResult");
    // No number was given, so the default wait is filled in; the next step gives 4 and overrides
    // it.
    EXPECT_FLOAT_EQ(s[3].seconds, Script::kDefaultScreenWait);
    EXPECT_FLOAT_EQ(s[4].seconds, 4.0f);
    EXPECT_EQ(s[5].kind, Kind::ExpectScreen);
    EXPECT_EQ(s[6].kind, Kind::ExpectNoScreen);
    EXPECT_EQ(s[7].kind, Kind::ExpectText);
    EXPECT_EQ(s[7].name, "歌名");
    // Runs of spaces and tabs inside the text become one space and the blanks at the end go.
    EXPECT_EQ(s[7].value, "Neon Avenue");
    EXPECT_EQ(s[8].name, "3_BestScore");
    EXPECT_EQ(s[8].value, "120");
    EXPECT_EQ(s[9].kind, Kind::SetPref);
    EXPECT_EQ(s[9].name, "RewardCountCoin");
    // Values stay text: "1.0" must not come back as "1".
    EXPECT_EQ(s[9].value, "1.0");
    ASSERT_TRUE(s[10].bot);
    EXPECT_EQ(s[10].bot->mode, AutoPlayBot::Mode::DieAt);
    EXPECT_EQ(s[10].bot->dieAt, 7);
    // "bot off" is still a step of its own, but one that holds no bot.
    EXPECT_FALSE(s[11].bot);
    // The line ends in \r\n, and the \r must not become part of the file name.
    EXPECT_EQ(s[12].name, "/tmp/shot.png");
    EXPECT_EQ(s[12].line, 16);
    EXPECT_EQ(s[13].kind, Kind::Monkey);
    EXPECT_FLOAT_EQ(s[13].seconds, 120.0f);
    EXPECT_EQ(s[13].seed, 42u);
    EXPECT_FLOAT_EQ(s[14].seconds, 2.5f);
    EXPECT_EQ(s[14].seed, 1u);  // the default, so a run without one repeats too
}

TEST(Script, StartsAsANewPlayerAndKeepsAHashInsideAWord) {
    const Script script = Parsed(
        "expect-text 排名 No.#1 # comment\nexpect-text 分数\nwait-widget 暂停音乐 "
        "2\nexpect-no-widget 下载进度显示\n");
    EXPECT_EQ(script.player, Script::Player::New);
    ASSERT_EQ(script.steps.size(), 4u);
    // A # starts a comment only at the start of a word. The one in No.#1 follows a dot and stays;
    // the next follows a space and cuts off the rest.
    EXPECT_EQ(script.steps[0].value, "No.#1");
    EXPECT_EQ(script.steps[1].value, "");  // an empty label
    EXPECT_EQ(script.steps[2].kind, Kind::WaitWidget);
    EXPECT_EQ(script.steps[2].name, "暂停音乐");
    EXPECT_FLOAT_EQ(script.steps[2].seconds, 2.0f);
    EXPECT_EQ(script.steps[3].kind, Kind::ExpectNoWidget);
    EXPECT_EQ(script.steps[3].name, "下载进度显示");
}

TEST(Script, RefusesTheFirstBadLineWithItsNumberAndWhy) {
    const struct {
        std::string_view text;
        int line;
        std::string_view message;
    } cases[] = {
        {"wait 1\njump 3\n", 2, "unknown command jump"},
        {"song\n", 1, "usage: song <SongId>"},
        {"song 3 4\n", 1, "usage: song <SongId>"},
        {"song three\n", 1, "song wants a SongId (a positive whole number)"},
        {"song 0\n", 1, "song wants a SongId (a positive whole number)"},
        {"tap\n", 1, "usage: tap <widget>"},
        {"wait -1\n", 1, "not a number of seconds: -1"},
        {"wait 1s\n", 1, "not a number of seconds: 1s"},
        {"wait-screen UIMain 3 4\n", 1, "usage: wait-screen <UIName> [<seconds>]"},
        {"expect-screen\n", 1, "usage: expect-screen <UIName>"},
        {"expect-pref CoinCount\n", 1, "usage: expect-pref <key> <value>"},
        {"set-pref CoinCount 1 2\n", 1, "usage: set-pref <key> <value>"},
        {"expect-text\n", 1, "usage: expect-text <widget> <text>"},
        {"bot sloppy\n", 1, "unknown bot sloppy"},
        {"wait-widget 暂停音乐 soon\n", 1, "not a number of seconds: soon"},
        {"screenshot a.png b.png\n", 1, "usage: screenshot <file>"},
        {"monkey\n", 1, "usage: monkey <seconds> [<seed>]"},
        {"monkey 60 1 2\n", 1, "usage: monkey <seconds> [<seed>]"},
        {"monkey long\n", 1, "not a number of seconds: long"},
        {"monkey 60 -3\n", 1, "not a seed (a whole number from 0): -3"},
        {"monkey 60 99999999999\n", 1, "not a seed (a whole number from 0): 99999999999"},
        {"# comment\nsong 1\nplayer new\n", 3, "player must be the first command"},
        {"player old\n", 1, "usage: player new|returning|kept"},
        {"player\n", 1, "usage: player new|returning|kept"},
    };
    for (const auto& c : cases) {
        Script::Error error;
        EXPECT_FALSE(Script::Parse(c.text, error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_EQ(error.message, c.message) << c.text;
    }
}

TEST(Script, SkipsAByteOrderMarkCommentsAndBlankLines) {
    // The three bytes before "player" are the UTF-8 byte order mark. Left in place they would be
    // part of the first word, and the command would not be recognised.
    const Script script = Parsed("\xEF\xBB\xBFplayer new\n\n   \n# only a comment\n\t# indented\n");
    EXPECT_EQ(script.player, Script::Player::New);
    EXPECT_TRUE(script.steps.empty());
}

}  // namespace
}  // namespace cadence
