/*
 * Pins how a store link is put together: a table of texts checks percentEncode alone, then the
 * second test checks that storePageUrl adds https and the id query and encodes the id.
 */
#include "scenes/frontend/StoreLinks.h"

#include <gtest/gtest.h>

TEST(PercentEncode, KeepsUnreservedCharactersAndEncodesEveryOtherByte) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    // Encoding goes byte by byte: the é is two bytes in UTF-8 and gives two escapes, %C3%A9.
    const Case cases[] = {
        {"", ""},
        {"org.tidyhouse.game", "org.tidyhouse.game"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"Tidy House Games", "Tidy%20House%20Games"},
        {"a&b=c?d#e/f+g%h", "a%26b%3Dc%3Fd%23e%2Ff%2Bg%25h"},
        {"caf\xC3\xA9", "caf%C3%A9"},
        {"\x01\x7F\xFF", "%01%7F%FF"},
    };
    for (const Case& c : cases) EXPECT_EQ(percentEncode(c.text), c.encoded) << c.text;
}

TEST(StorePageUrl, JoinsHostPathAndTheEncodedId) {
    EXPECT_EQ(storePageUrl("store.example", "/store/apps/developer", "Tidy House Games"),
              "https://store.example/store/apps/developer?id=Tidy%20House%20Games");
}
