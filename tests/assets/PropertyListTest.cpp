/*
 * Feeds small XML property lists to the general parser and to the particle reader, and checks
 * which alternative of the returned variant comes back. The parser gives a dictionary or an error;
 * the reader gives a filled description or the same kind of error. The reader also takes the
 * description's own path, which decides where its texture is looked for. Bad values meet two
 * fates: some make the reader refuse the whole description, others are pulled into range and their
 * keys recorded. The tests pin down which value gets which treatment.
 */
#include "engine/assets/ParticleDescription.h"
#include "engine/assets/PropertyList.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Wraps the body as raw markup without escaping, so a case can hold only its keys and values, and
// a malformed body reaches the parser unchanged.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}
}  // namespace

TEST(PropertyList, ReadsNumbersStringsBooleansAndNestedValues) {
    auto parsed = parsePropertyList(plist("<key>a</key><real>1.5</real><key>b</key><integer>-3</integer>"
                                          "<key>c</key><string>star.png</string><key>d</key><true/>"
                                          "<key>e</key><dict><key>x</key><real>2</real></dict>"
                                          "<key>f</key><array><real>1</real><string>z</string></array>"));
    // Asserted before the std::get below, which would throw on the wrong alternative. The array
    // under key f is checked only through this success.
    ASSERT_TRUE(std::holds_alternative<PlistDict>(parsed)) << std::get<PlistError>(parsed).message;
    const auto& dict = std::get<PlistDict>(parsed);
    EXPECT_EQ(dict.at("a").number(), 1.5);
    EXPECT_EQ(dict.at("b").number(), -3);
    EXPECT_EQ(dict.at("c").text(), "star.png");
    // A true element reads as the number 1, so flags and numbers can be read the same way.
    EXPECT_EQ(dict.at("d").number(), 1);
    EXPECT_EQ(dict.at("e").dict()->at("x").number(), 2);
}

TEST(PropertyList, MalformedInputGivesAnErrorNeverACrash) {
    std::string deep;
    // Opens 200 dictionaries inside one another and closes none of them; the parser must return an
    // error from that depth.
    for (int i = 0; i < 200; ++i) deep += "<key>k</key><dict>";
    // The case with NUL bytes gives its length, 18, because a string built from the bare literal
    // would end at the first NUL. Well-formed XML is not enough to pass: 1e999, which is beyond
    // the range of a double, and nan are refused as numbers, and an unknown element is refused as
    // a value.
    const std::string cases[] = {
        "",
        "not xml at all",
        std::string("\x89PNG\r\n\x1a\n\0\0\0garbage", 18),  // a NUL inside
        "<plist>",
        "<plist version=\"1.0\"><dict><key>a</key><real>1</real>",  // truncated
        "<dict><key>a</key><real>1</real></dict>",                  // no plist element
        "<plist><array/></plist>",                                  // not a dict
        plist("<key>a</key>"),                                      // key without value
        plist("<real>1</real>"),                                    // value without key
        plist("<key>a</key><real>one</real>"),
        plist("<key>a</key><real>1e999</real>"),
        plist("<key>a</key><real>nan</real>"),
        plist("<key>a</key><blob>1</blob>"),
        plist(deep),
    };
    for (const std::string& text : cases) {
        auto parsed = parsePropertyList(text);
        // Prints at most 60 characters, as the nested case runs to more than 3600.
        ASSERT_TRUE(std::holds_alternative<PlistError>(parsed)) << text.substr(0, 60);
        EXPECT_FALSE(std::get<PlistError>(parsed).message.empty());
    }
}

// Keys left out, such as the blue part of the start colour, do not stop the description from being
// read.
TEST(ParticleDescription, ReadsTheParticleKeysAndResolvesTheTextureBesideTheFile) {
    auto d = readParticleDescription(
        plist("<key>maxParticles</key><integer>60</integer><key>duration</key><real>0.3</real>"
              "<key>particleLifespan</key><real>0.6</real><key>speed</key><real>80</real>"
              "<key>gravityy</key><real>-40</real><key>startColorRed</key><real>1</real>"
              "<key>startColorGreen</key><real>0.8</real><key>blendFuncDestination</key><integer>1</integer>"
              "<key>textureFileName</key><string>star.png</string>"),
        "ParticalSystem/flowerShine.plist");
    ASSERT_TRUE(std::holds_alternative<ParticleDescription>(d)) << std::get<PlistError>(d).message;
    const auto& p = std::get<ParticleDescription>(d);
    EXPECT_EQ(p.maxParticles, 60);
    // Compared as floats with a small tolerance, since 0.3 has no exact binary form.
    EXPECT_FLOAT_EQ(p.duration, 0.3f);
    EXPECT_FLOAT_EQ(p.gravity.y, -40);
    EXPECT_FLOAT_EQ(p.startColor.g, 0.8f);
    EXPECT_TRUE(p.additive);
    // The folder comes from the path given as second argument and the file name from the
    // description: ParticalSystem/ plus star.png.
    EXPECT_EQ(p.texturePath, "ParticalSystem/star.png");
}

// A particle count that is absent, negative or huge is refused, not clamped, and so are a lifespan
// of 0 and a missing texture.
TEST(ParticleDescription, RejectsDescriptionsThatCannotMakeAnEffect) {
    const std::string texture = "<key>textureFileName</key><string>a.png</string>";
    const std::string cases[] = {
        plist("<key>particleLifespan</key><real>1</real>" + texture),  // no count
        plist("<key>maxParticles</key><integer>-5</integer>" + texture),
        plist("<key>maxParticles</key><integer>99999999</integer>" + texture),
        plist("<key>maxParticles</key><integer>10</integer><key>particleLifespan</key><real>0</real>" + texture),
        plist("<key>maxParticles</key><integer>10</integer>"),  // no texture
    };
    for (const std::string& text : cases)
        EXPECT_TRUE(std::holds_alternative<PlistError>(readParticleDescription(text, "x.plist"))) << text;
}

TEST(ParticleDescription, OutOfRangeValuesAreClampedAndNamed) {
    // A count and a texture are enough for a valid description, so each case adds just the one key
    // it is about.
    const std::string base = "<key>maxParticles</key><integer>10</integer>"
                             "<key>textureFileName</key><string>a.png</string>";
    struct Case {
        std::string keys;
        // A pointer to member, so one loop can check a different field for each row.
        float ParticleDescription::*field;
        float expected;
        bool clamped;
    } cases[] = {
        {"<key>speed</key><real>1e300</real>", &ParticleDescription::speed, 100000, true},
        {"<key>radialAcceleration</key><real>-1e300</real>", &ParticleDescription::radialAcceleration, -100000, true},
        {"<key>duration</key><real>-5</real>", &ParticleDescription::duration, -1, true},
        {"<key>duration</key><real>-1</real>", &ParticleDescription::duration, -1, false},
        {"<key>duration</key><real>1e9</real>", &ParticleDescription::duration, 3600, true},
        {"<key>finishParticleSize</key><real>-1</real>", &ParticleDescription::finishSize, -1, false},
        {"<key>startParticleSize</key><real>-40</real>", &ParticleDescription::startSize, 0, true},
        {"<key>rotatePerSecond</key><real>1e30</real>", &ParticleDescription::rotatePerSecond, 36000, true},
        {"<key>particleLifespan</key><real>1e300</real>", &ParticleDescription::lifespan, 3600, true},
    };
    // The limits differ by key. A duration of -5 becomes -1, while -1 itself passes untouched and
    // unreported; a finish size of -1 is also kept, but a start size of -40 becomes 0.
    for (const Case& c : cases) {
        auto d = readParticleDescription(plist(base + c.keys), "x.plist");
        ASSERT_TRUE(std::holds_alternative<ParticleDescription>(d)) << c.keys << std::get<PlistError>(d).message;
        const auto& p = std::get<ParticleDescription>(d);
        if (c.field) {
            // Exact comparison works because the expected values are whole numbers that a float
            // holds exactly.
            EXPECT_EQ(p.*c.field, c.expected) << c.keys;
        }
        // Exactly one name when the value was changed and none otherwise, so the keys that were
        // left out must not be reported either.
        EXPECT_EQ(p.clampedKeys.size(), c.clamped ? 1u : 0u) << c.keys;
    }
    // The red part lies inside startColor, out of reach of the table's pointers to direct float
    // members, so it is checked separately: 7 becomes 1, and the key is named as the file spells
    // it.
    auto colour = readParticleDescription(plist(base + "<key>startColorRed</key><real>7</real>"), "x.plist");
    EXPECT_EQ(std::get<ParticleDescription>(colour).startColor.r, 1);
    EXPECT_EQ(std::get<ParticleDescription>(colour).clampedKeys, std::vector<std::string>{"startColorRed"});
}

// Lifespans are treated unevenly at the two ends: 1e300 is clamped to 3600 in the test above, but
// 1e-30 and -1e300 are refused here. A texture path may neither climb out of the pack with .. nor
// be absolute.
TEST(ParticleDescription, LifespansTooShortToSeeAndTexturesOutsideThePackAreRefused) {
    const std::string count = "<key>maxParticles</key><integer>10</integer>";
    const std::string texture = "<key>textureFileName</key><string>a.png</string>";
    // Each case has a valid count, and the lifespan cases a valid texture too, so the value under
    // test is what gets it refused.
    const std::string cases[] = {
        plist(count + "<key>particleLifespan</key><real>1e-30</real>" + texture),
        plist(count + "<key>particleLifespan</key><real>-1e300</real>" + texture),
        plist(count + "<key>textureFileName</key><string>../../../../etc/passwd</string>"),
        plist(count + "<key>textureFileName</key><string>/etc/passwd</string>"),
    };
    for (const std::string& text : cases)
        EXPECT_TRUE(std::holds_alternative<PlistError>(readParticleDescription(text, "ParticalSystem/x.plist")))
            << text;
}
