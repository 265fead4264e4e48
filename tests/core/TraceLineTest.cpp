// One event is one line, whatever the texts in it hold.
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

TEST(TraceLine, ControlCharactersAreEscapedOnceAndOtherTextKept) {
    // The row with a NUL passes its length, 9, because a string built from a bare pointer would
    // stop there. "\x9b" is kept apart from "31m" because a hex escape would swallow the digits
    // after it.
    const std::pair<std::string, std::string> cases[] = {
        {"plain text", "plain text"},
        {"a\nb", "a\\nb"},
        {"\r\t", "\\r\\t"},
        {std::string("nul\0bell\a", 9), "nul\\x00bell\\x07"},
        {"del\x7f", "del\\x7f"},
        {"Bad file \\n name", "Bad file \\n name"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
        // The C1 controls: a terminal's CSI as a UTF-8 character and as a lone byte.
        {"red \xc2\x9b"
         "31m",
         "red \\u009b31m"},
        {"\xc2\x80\xc2\x9f", "\\u0080\\u009f"},
        {"lone \x9b"
         "31m \x85",
         "lone \\x9b31m \\x85"},
        {"nbsp\xc2\xa0 euro\xe2\x82\xac"
         " cut\xc2",
         "nbsp\xc2\xa0 euro\xe2\x82\xac"
         " cut\xc2"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(escapeControlCharacters(text), expected) << text;
        // Backslashes are left as they are, so text that was escaped for the log can be passed on
        // to the trace without changing again.
        EXPECT_EQ(escapeControlCharacters(expected), expected) << "escaped twice: " << text;
    }
}

// Up to 40 bytes are echoed whole and 41 are cut. The number is the length of the full input, not
// of the part shown: 39 + 2 + 1000 = 1041.
TEST(TraceLine, LongInputIsEchoedAsAPrefixOfWholeCharactersWithItsLength) {
    EXPECT_EQ(echoedInput("short"), "'short'");
    EXPECT_EQ(echoedInput(std::string(40, 'x')), "'" + std::string(40, 'x') + "'");
    EXPECT_EQ(echoedInput(std::string(41, 'x')), "'" + std::string(40, 'x') + "...' (41 bytes)");
    // 39 bytes and then a two-byte character: the character is left out whole.
    EXPECT_EQ(echoedInput(std::string(39, 'x') + "\xc3\xa9" + std::string(1000, 'y')),
              "'" + std::string(39, 'x') + "...' (1041 bytes)");
}

TEST(TraceLine, LoggedAndTracedPathsWithNewlinesStayOnOneLine) {
    std::vector<std::string> lines, logged;
    auto previousWriter = trace::setWriter([&](std::string_view line) { lines.emplace_back(line); });
    // The sink passes its text on to the tracer, so one logError gives a logged text and a trace
    // line; with the sound event that makes two lines.
    auto previousSink = setLogSink([&](LogKind, std::string_view text) {
        logged.emplace_back(text);
        trace::event("error", text);
    });
    logError("cannot load image \"%s\": no such file", "pack\n12 scene Garden");
    trace::event("sound", "a\nb.wav");
    // Both hooks refer to local vectors, so they are put back before the first ASSERT, which may
    // leave the test early.
    trace::setWriter(std::move(previousWriter));
    setLogSink(std::move(previousSink));

    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "cannot load image \"pack\\n12 scene Garden\": no such file");
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    // The end of the line is compared, which leaves what stands before the event name open.
    EXPECT_TRUE(lines[1].ends_with(" sound a\\nb.wav")) << lines[1];
}
