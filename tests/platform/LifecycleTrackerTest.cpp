/*
 * Checks that a LifecycleTracker boils runs of SDL window events down to single changes between
 * background and foreground. Each case feeds its events in order to a fresh tracker and collects
 * what it reports; events that change nothing report nothing. Only the resulting sequence is
 * compared, so the cases don't pin down which event of a pair brings the change.
 */
#include "engine/platform/sdl/LifecycleTracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// The events are SDL_WINDOWEVENT_ codes, held as Uint8 like the event field of SDL's window event.
// The name ends up in the test name, so it must be unique and a valid identifier part.
struct LifecycleCase {
    const char* name;
    std::vector<Uint8> windowEvents;
    std::vector<std::string> expected;
};
// Makes GoogleTest print the case's name instead of its bytes.
void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

class LifecycleFromWindow : public ::testing::TestWithParam<LifecycleCase> {};

}  // namespace

TEST_P(LifecycleFromWindow, SendsEachChangeOnce) {
    LifecycleTracker tracker;
    std::vector<std::string> sent;
    for (Uint8 event : GetParam().windowEvents)
        if (auto change = tracker.onWindowEvent(event))
            sent.push_back(*change == Lifecycle::Background ? "background" : "foreground");
    EXPECT_EQ(sent, GetParam().expected);
}

// Minimising usually takes the focus as well, in either order, so two events have to give one
// change. The longest case sends seven events and expects two changes. A RESTORED with no minimise
// before it gives nothing, since a new tracker already counts as being in the foreground.
INSTANTIATE_TEST_SUITE_P(
    Sdl, LifecycleFromWindow,
    ::testing::Values(LifecycleCase{"MinimiseAndRestore",
                                    {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                                    {"background", "foreground"}},
                      LifecycleCase{"FocusLostAndGained",
                                    {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                                    {"background", "foreground"}},
                      LifecycleCase{"MinimiseTakesTheFocusToo",
                                    {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED,
                                     SDL_WINDOWEVENT_FOCUS_GAINED},
                                    {"background", "foreground"}},
                      LifecycleCase{"FocusGoesBeforeTheMinimise",
                                    {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                                     SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_RESTORED},
                                    {"background", "foreground"}},
                      LifecycleCase{"RepeatedEventsChangeNothing",
                                    {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                                     SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED,
                                     SDL_WINDOWEVENT_FOCUS_GAINED},
                                    {"background", "foreground"}},
                      LifecycleCase{"RestoredToMaximised",
                                    {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED},
                                    {"background", "foreground"}},
                      LifecycleCase{"UnmaximisingAFocusedWindowIsNoChange",
                                    {SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_RESTORED},
                                    {}},
                      LifecycleCase{"OtherWindowEventsAreNoChange",
                                    {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_MOVED,
                                     SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_ENTER, SDL_WINDOWEVENT_LEAVE},
                                    {}}),
    [](const auto& info) { return std::string(info.param.name); });
