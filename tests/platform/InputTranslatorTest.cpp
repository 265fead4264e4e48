/*
 * Feeds hand-built SDL events through an InputTranslator and compares what comes out as short
 * strings, then checks the key lookup on its own. Both the touch cases and the key cases are
 * tables run through parameterised tests. Events go in one at a time and in order, because what an
 * event means depends on those before it: a move counts only while the button is held, and a
 * finger keeps the id it got when it went down. The event builders and describe() come from
 * SdlEvents.h.
 */
#include "engine/platform/sdl/InputTranslator.h"
#include "engine/platform/sdl/KeyMapping.h"
#include "platform/SdlEvents.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using namespace sdl_events;

namespace {

// The translator is taken by reference, so what it remembers carries over from one call to the
// next; the cancel test relies on that. An event that gives no input adds no entry, so an expected
// list names just what came through, in order. The frame matters for fingers, whose coordinates
// arrive as fractions of it.
std::vector<std::string> translateAll(InputTranslator& translator, const std::vector<SDL_Event>& events,
                                      Size frame = {960, 640}) {
    std::vector<std::string> out;
    for (const SDL_Event& e : events)
        if (auto input = translator.translate(e, frame)) out.push_back(describe(*input));
    return out;
}

// One row of the table. The name becomes part of the GoogleTest name, so it has to be unique in
// the suite and made of letters, digits and underscores. The frame comes last so that a row can
// leave it out and get 960 × 640; the scaling case gives its own.
struct TouchCase {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<std::string> expected;
    Size frame{960, 640};
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TouchCase. Without it a failure would print the bytes of the struct.
void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }

// Holds no state: the translator is made in the test body, so no button or finger stays down from
// one case to the next.
class TouchTranslation : public ::testing::TestWithParam<TouchCase> {};

}  // namespace

TEST_P(TouchTranslation, GivesTheDirectorOneTouchEventPerPhysicalAction) {
    InputTranslator translator;
    EXPECT_EQ(translateAll(translator, GetParam().events, GetParam().frame), GetParam().expected);
}

// The expected ids show the numbering: the left button is touch 0 and fingers count from 1,
// whatever SDL calls them. Finger 500 gets 1 and finger 9 gets 2; when 500 lifts, finger 3 takes
// the freed 1 while finger 9 stays 2. Points are the fraction times the frame: 0.25 of 960 × 640
// is 240,160, and 0.5,0.25 of 1200 × 800 is 600,200.
INSTANTIATE_TEST_SUITE_P(
    Sdl, TouchTranslation,
    ::testing::Values(TouchCase{"LeftButtonIsTouchZeroWhileHeld",
                                {mouseDown(10, 20), mouseMove(30, 40), mouseUp(31, 41)},
                                {"began 0 10,20", "moved 0 30,40", "ended 0 31,41"}},
                      TouchCase{"MotionWithoutTheButtonIsNoTouch",
                                {mouseMove(5, 5), mouseDown(6, 6), mouseUp(6, 6), mouseMove(9, 9)},
                                {"began 0 6,6", "ended 0 6,6"}},
                      TouchCase{"OtherButtonsAreNoTouch",
                                {mouseDown(1, 1, SDL_BUTTON_RIGHT), mouseMove(2, 2), mouseUp(2, 2, SDL_BUTTON_RIGHT),
                                 mouseDown(3, 3, SDL_BUTTON_MIDDLE)},
                                {}},
                      TouchCase{"ReleaseOfAPressMadeElsewhereIsIgnored", {mouseUp(4, 4)}, {}},
                      TouchCase{"SecondPressWhileHeldIsIgnored",
                                {mouseDown(1, 1), mouseDown(2, 2), mouseUp(3, 3)},
                                {"began 0 1,1", "ended 0 3,3"}},
                      TouchCase{"MouseMadeFromFingersIsIgnored",
                                {mouseDown(1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                                 mouseMove(2, 2, SDL_TOUCH_MOUSEID), mouseUp(2, 2, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
                                {}},
                      TouchCase{"FingersMadeFromTheMouseAreIgnored",
                                {finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
                                 finger(SDL_FINGERUP, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)},
                                {}},
                      TouchCase{"FingersAreScaledToTheFrame",
                                {finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), finger(SDL_FINGERMOTION, 77, 0.75f, 0.5f),
                                 finger(SDL_FINGERUP, 77, 1.0f, 1.0f)},
                                {"began 1 600,200", "moved 1 900,400", "ended 1 1200,800"},
                                {1200, 800}},
                      TouchCase{
                          "EachFingerHasItsOwnIdAndFreedIdsAreReused",
                          {finger(SDL_FINGERDOWN, 500, 0.1f, 0.1f), finger(SDL_FINGERDOWN, 9, 0.2f, 0.2f),
                           finger(SDL_FINGERUP, 500, 0.1f, 0.1f), finger(SDL_FINGERDOWN, 3, 0.3f, 0.3f),
                           finger(SDL_FINGERMOTION, 9, 0.25f, 0.25f)},
                          {"began 1 96,64", "began 2 192,128", "ended 1 96,64", "began 1 288,192", "moved 2 240,160"}},
                      TouchCase{"MouseAndFingerAtOnceAreTwoTouches",
                                {mouseDown(10, 10), finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f), mouseUp(10, 10),
                                 finger(SDL_FINGERUP, 4, 0.5f, 0.5f)},
                                {"began 0 10,10", "began 1 480,320", "ended 0 10,10", "ended 1 480,320"}},
                      TouchCase{"UnknownFingersAreIgnored",
                                {finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f), finger(SDL_FINGERUP, 8, 0.1f, 0.1f)},
                                {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputTranslatorCancel, CancelsEveryTouchInProgressAtItsLastPointAndForgetsIt) {
    InputTranslator translator;
    // Called for its effect on the translator: it leaves the mouse down at 20,30 and a finger down
    // at 0.25,0.5 of the frame, which is 240,320. The moves make the last points differ from the
    // first, so a cancel at the starting point would fail.
    translateAll(translator, {mouseDown(10, 10), mouseMove(20, 30), finger(SDL_FINGERDOWN, 6, 0.5f, 0.5f),
                              finger(SDL_FINGERMOTION, 6, 0.25f, 0.5f)});
    std::vector<std::string> cancelled;
    for (const InputEvent& e : translator.cancelAll()) cancelled.push_back(describe(e));
    EXPECT_EQ(cancelled, (std::vector<std::string>{"cancelled 0 20,30", "cancelled 1 240,320"}));

    // Their releases come later and belong to nothing; a new press is a new touch.
    EXPECT_EQ(translateAll(translator, {mouseUp(20, 30), finger(SDL_FINGERUP, 6, 0.5f, 0.5f), mouseDown(1, 2)}),
              (std::vector<std::string>{"began 0 1,2"}));
    // With nothing in progress there is nothing to cancel.
    EXPECT_TRUE(InputTranslator().cancelAll().empty());
}

// The last argument of key() is SDL's repeat flag, so the two middle events are the repeats of a
// held key. The empty braces stand for the unknown scancode, so Back is found here by the keycode
// alone.
TEST(InputTranslatorKeys, PressAndReleaseAreBothQueuedAndRepeatsAreDropped) {
    InputTranslator translator;
    EXPECT_EQ(translateAll(translator, {key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_ESCAPE, {}, 1),
                                        key(SDL_KEYDOWN, SDLK_ESCAPE, {}, 1), key(SDL_KEYUP, SDLK_ESCAPE)}),
              (std::vector<std::string>{"pressed Back", "released Back"}));
}

namespace {
struct KeyCase {
    SDL_Keycode sym;
    SDL_Scancode scancode;
    KeyCode expected;
};
// The rows below have no name generator and are just numbered, so this text is what tells which
// key failed. Both codes are printed because rows can share one of them, as the two rows with
// SDLK_a do.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << SDL_GetKeyName(c.sym) << " / " << SDL_GetScancodeName(c.scancode);
}
class KeyMapping : public ::testing::TestWithParam<KeyCase> {};
}  // namespace

TEST_P(KeyMapping, MapsTheSdlKeyToTheEngineKey) {
    // Zeroed first, so the fields the case doesn't set, such as the modifiers, are the same in
    // every run.
    SDL_Keysym keysym{};
    keysym.sym = GetParam().sym;
    keysym.scancode = GetParam().scancode;
    // Compared as names so that a failure reads as words. keyName() gives "Other" to each key
    // without a name of its own, so two such keys would compare equal here.
    EXPECT_EQ(keyName(keyCodeFor(keysym)), keyName(GetParam().expected));
}

// Two rows show which code decides. With an unknown keycode the scancode AC_BACK is still enough
// for Back, but a letter follows the keycode, not the place of the key. Digits, function keys and
// Backspace all end as Other.
INSTANTIATE_TEST_SUITE_P(
    Sdl, KeyMapping,
    ::testing::Values(KeyCase{SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KeyCode::Back},
                      KeyCase{SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, KeyCode::Back},
                      KeyCase{SDLK_UNKNOWN, SDL_SCANCODE_AC_BACK, KeyCode::Back},
                      KeyCase{SDLK_SPACE, SDL_SCANCODE_SPACE, KeyCode::Space},
                      KeyCase{SDLK_RETURN, SDL_SCANCODE_RETURN, KeyCode::Enter},
                      KeyCase{SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KeyCode::Enter},
                      KeyCase{SDLK_a, SDL_SCANCODE_A, KeyCode::A}, KeyCase{SDLK_m, SDL_SCANCODE_M, KeyCode::M},
                      KeyCase{SDLK_z, SDL_SCANCODE_Z, KeyCode::Z}, KeyCase{SDLK_LEFT, SDL_SCANCODE_LEFT, KeyCode::Left},
                      KeyCase{SDLK_DOWN, SDL_SCANCODE_DOWN, KeyCode::Down},
                      // A French keyboard: the key in Q's place types "a".
                      KeyCase{SDLK_a, SDL_SCANCODE_Q, KeyCode::A}, KeyCase{SDLK_1, SDL_SCANCODE_1, KeyCode::Other},
                      KeyCase{SDLK_F1, SDL_SCANCODE_F1, KeyCode::Other},
                      KeyCase{SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KeyCode::Other}));
