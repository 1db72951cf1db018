/*
 * Turns script text into a list of steps, or into the first error with its line number. Parse
 * takes one line at a time, cuts its comment, splits off the command word and finds its Shape in
 * Commands; once the word count fits, ReadArguments converts the words into the step's fields. The
 * words are views into the caller's text, copied only when a step or a message stores them. No
 * command is carried out here.
 */
#include "Script.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

namespace cadence {
namespace {

using Kind = Script::Step::Kind;

// A fixed ASCII set, independent of the locale. The bytes of non-ASCII UTF-8 characters never
// match, so such names stay whole.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The line up to its comment: a '#' at the start of a word.
std::string_view WithoutComment(std::string_view line) {
    // A '#' inside a word is kept: "tap Item#2 # second" becomes "tap Item#2 ".
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || IsSpace(line[i - 1]))) return line.substr(0, i);
    return line;
}

// Splits off the first word of `rest`; empty when none is left.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    std::size_t end = 0;
    while (end < rest.size() && !IsSpace(rest[end]))
        ++end;
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

// Takes its view by value, so the caller's `rest` is not used up and Parse can still hand it to
// ReadArguments.
std::vector<std::string_view> Words(std::string_view rest) {
    std::vector<std::string_view> words;
    for (std::string_view word = NextWord(rest); !word.empty(); word = NextWord(rest))
        words.push_back(word);
    return words;
}

// The whole text must be the number: "12x", an empty text and a value out of range for T all give
// none. from_chars also takes no leading '+' or space, and no minus sign for an unsigned T.
template <class T>
std::optional<T> Number(std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// from_chars accepts "inf" and "nan" for a float, hence the finite check. Zero is allowed.
std::optional<float> Seconds(std::string_view text) {
    const auto seconds = Number<float>(text);
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0) return std::nullopt;
    return seconds;
}

// What each command takes after its name: how many words, and the usage shown when wrong.
struct Shape {
    Kind kind;
    // Both bounds are inclusive and leave out the command word itself.
    std::size_t minWords;
    std::size_t maxWords;
    std::string_view usage;
};

// Built at the first call and kept; its views point at string literals, so they stay valid.
const std::map<std::string_view, Shape, std::less<>>& Commands() {
    static const std::map<std::string_view, Shape, std::less<>> commands = {
        {"song", {Kind::Song, 1, 1, "song <SongId>"}},
        {"tap", {Kind::Tap, 1, 1, "tap <widget>"}},
        {"wait", {Kind::Wait, 1, 1, "wait <seconds>"}},
        {"wait-screen", {Kind::WaitScreen, 1, 2, "wait-screen <UIName> [<seconds>]"}},
        {"expect-screen", {Kind::ExpectScreen, 1, 1, "expect-screen <UIName>"}},
        {"expect-no-screen", {Kind::ExpectNoScreen, 1, 1, "expect-no-screen <UIName>"}},
        {"expect-text", {Kind::ExpectText, 1, SIZE_MAX, "expect-text <widget> <text>"}},
        {"expect-pref", {Kind::ExpectPref, 2, 2, "expect-pref <key> <value>"}},
        {"wait-widget", {Kind::WaitWidget, 1, 2, "wait-widget <widget> [<seconds>]"}},
        {"expect-no-widget", {Kind::ExpectNoWidget, 1, 1, "expect-no-widget <widget>"}},
        {"set-pref", {Kind::SetPref, 2, 2, "set-pref <key> <value>"}},
        {"bot", {Kind::Bot, 1, 1, "bot perfect|die-at=N|guide-die=N|random[:SEED]|off"}},
        {"screenshot", {Kind::Screenshot, 1, 1, "screenshot <file>"}},
        {"monkey", {Kind::Monkey, 1, 2, "monkey <seconds> [<seed>]"}},
    };
    return commands;
}

// Fills the step from the words after the command; the reason when they do not fit.
std::string ReadArguments(Script::Step& step, const std::vector<std::string_view>& words,
                          std::string_view rest) {
    // Needs at least one word. Parse ensures it through minWords, which is 1 or more for every
    // command in the table; an entry with 0 would break this line.
    const std::string_view first = words.front();
    switch (step.kind) {
        case Kind::Song: {
            const auto id = Number<int>(first);
            if (!id || *id <= 0) return "song wants a SongId (a positive whole number)";
            step.songId = *id;
            return {};
        }
        case Kind::Wait:
        case Kind::WaitScreen:
        case Kind::WaitWidget: {
            // For `wait` the first word is the time; for the other two it is a name, with the time
            // optional after it. "wait-screen UIMain 5" waits up to 5 s, while "wait-screen
            // UIMain" keeps the default of 30.
            const std::string_view seconds =
                step.kind == Kind::Wait ? first : (words.size() > 1 ? words[1] : "");
            if (step.kind != Kind::Wait) step.name = first;
            step.seconds = Script::kDefaultScreenWait;
            if (seconds.empty()) return {};
            const auto value = Seconds(seconds);
            if (!value) return "not a number of seconds: " + std::string(seconds);
            step.seconds = *value;
            return {};
        }
        case Kind::ExpectText:
            step.name = first;
            // Drops the widget from this function's own view so that the remainder is the text:
            // "Title  Hello   world" leaves "Hello world". With the widget alone the expected text
            // is empty.
            NextWord(rest);  // the widget
            step.value = Script::OneLine(rest);
            return {};
        case Kind::ExpectPref:
        case Kind::SetPref:
            step.name = first;
            step.value = words[1];
            return {};
        case Kind::Monkey: {
            const auto seconds = Seconds(first);
            if (!seconds) return "not a number of seconds: " + std::string(first);
            step.seconds = *seconds;
            if (words.size() == 1) return {};
            // Read as 32-bit unsigned, so 0 to 4294967295 pass and "-1" is refused. Without the
            // word the step keeps its default seed.
            const auto seed = Number<std::uint32_t>(words[1]);
            if (!seed) return "not a seed (a whole number from 0): " + std::string(words[1]);
            step.seed = *seed;
            return {};
        }
        case Kind::Bot:
            // Leaves step.bot empty, which means nobody plays; it has to come before Parse, whose
            // empty result counts as an error.
            if (first == "off") return {};
            step.bot = AutoPlayBot::Parse(first);
            if (!step.bot) return "unknown bot " + std::string(first);
            return {};
        // The kinds left over take exactly one word, a name. A new kind with other arguments needs
        // its own case, or its further words are silently ignored.
        default:
            step.name = first;
            return {};
    }
}

}  // namespace

// %g drops trailing zeros: 30 gives "30 s" and 2.5 gives "2.5 s". Its six significant digits keep
// the text well within the buffer.
std::string Script::SecondsText(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", static_cast<double>(seconds));
    return text;
}

// Shares NextWord with the parser, so text put through here splits at the same white space as a
// script line. White space alone gives an empty string.
std::string Script::OneLine(std::string_view text) {
    std::string line;
    for (std::string_view word = NextWord(text); !word.empty(); word = NextWord(text)) {
        if (!line.empty()) line += ' ';
        line += word;
    }
    return line;
}

std::optional<Script> Script::Parse(std::string_view text, Error& error) {
    // Left in place, these bytes would stick to the first command word and make it unknown.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark
    Script script;
    bool anyCommand = false;
    int number = 0;
    // Reads `number` by reference, so the error names the line being parsed at the time of the
    // call.
    const auto fail = [&](std::string message) {
        error = {number, std::move(message)};
        return std::nullopt;
    };
    while (!text.empty()) {
        // Counted before blank and comment lines are skipped, so reported numbers match the file.
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view rest = WithoutComment(text.substr(0, end));
        // A last line without a line break gives npos and uses up the text, which ends the loop.
        // The '\r' of a CRLF file stays on the line, where it counts as white space.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const std::string_view command = NextWord(rest);
        if (command.empty()) continue;
        const std::vector<std::string_view> words = Words(rest);
        if (command == "player") {
            // A `player` line sets the flag as well, so a second one is refused just like one
            // after `song`.
            if (anyCommand) return fail("player must be the first command");
            static const std::map<std::string_view, Player> players = {
                {"new", Player::New}, {"returning", Player::Returning}, {"kept", Player::Kept}};
            // A wrong number of words takes the same path as an unknown name, so one usage message
            // serves both.
            const auto player = words.size() == 1 ? players.find(words[0]) : players.end();
            if (player == players.end()) return fail("usage: player new|returning|kept");
            script.player = player->second;
            anyCommand = true;
            continue;
        }
        anyCommand = true;
        const auto it = Commands().find(command);
        if (it == Commands().end()) return fail("unknown command " + std::string(command));
        const Shape& shape = it->second;
        // Must come before ReadArguments, which indexes the words without checking how many there
        // are.
        if (words.size() < shape.minWords || words.size() > shape.maxWords)
            return fail("usage: " + std::string(shape.usage));
        Step step;
        step.kind = shape.kind;
        step.line = number;
        if (std::string reason = ReadArguments(step, words, rest); !reason.empty())
            return fail(std::move(reason));
        script.steps.push_back(std::move(step));
    }
    return script;
}

}  // namespace cadence
