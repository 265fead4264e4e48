// One event is one line, whatever the texts in it hold.
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

TEST(TraceLine, ControlCharactersAreEscapedOnceAndOtherTextKept) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain text", "plain text"},
        {"a\nb", "a\\nb"},
        {"\r\t", "\\r\\t"},
        {std::string("nul\0bell\a", 9), "nul\\x00bell\\x07"},
        {"del\x7f", "del\\x7f"},
        {"Bad file \\n name", "Bad file \\n name"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(escapeControlCharacters(text), expected) << text;
        EXPECT_EQ(escapeControlCharacters(expected), expected) << "escaped twice: " << text;
    }
}

TEST(TraceLine, LoggedAndTracedPathsWithNewlinesStayOnOneLine) {
    std::vector<std::string> lines, logged;
    auto previousWriter = trace::setWriter([&](std::string_view line) { lines.emplace_back(line); });
    auto previousSink = setLogSink([&](LogKind, std::string_view text) {
        logged.emplace_back(text);
        trace::event("error", text);
    });
    logError("cannot load image \"%s\": no such file", "pack\n12 scene Garden");
    trace::event("sound", "a\nb.wav");
    trace::setWriter(std::move(previousWriter));
    setLogSink(std::move(previousSink));

    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "cannot load image \"pack\\n12 scene Garden\": no such file");
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_TRUE(lines[1].ends_with(" sound a\\nb.wav")) << lines[1];
}
