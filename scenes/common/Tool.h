// A cleaning tool of a room's tool bar, as data: its button, the tool, where the button
// brings it, how the button shows that it has unlocked, how the tool rubs its dirt and how
// many dirt sprites it must clean before the next tool (or, for the last, the room's end)
// follows.
#pragma once

#include "scenes/common/FadeRule.h"
#include "scenes/common/Rows.h"

#include <optional>

namespace rows {

// The quirks a tool may have.
enum ToolQuirk : unsigned {
    kPlain = 0,
    kClicksWhenBroughtOut = 1u << 0,
    kCleansOnceUnlocked = 1u << 1,   // it rubs nothing until its button has unlocked
    kFirstDirtOnly = 1u << 2,        // a move rubs only the first of its dirt under it, gone or not
    kUnlocksOncePerMove = 1u << 3,   // the count is tested once a move, not after each dirt rubbed
    kUnlocksFromTheTool = 1u << 4,   // the call-back that unlocks runs on the tool, not on the next button
    kCountStartsOver = 1u << 5,      // passing the count sets it back to zero
    kLogsCount = 1u << 6,            // "count %d" for every dirt sprite cleaned
    kSettlesWhenPressed = 1u << 7,   // its button settles when pressed, not when the tool is taken
    kAnswersWhileWaiting = 1u << 8,  // it is taken where it waits hidden, before its button brings it out
};

// What an unlocked tool's button does to draw the eye: pulse to `peak` for ever, or grow to
// it once.
struct ButtonHint {
    float peak;
    bool forever = true;
};

struct ToolRow {
    SpriteRow button;
    SpriteRow tool;                // waits hidden at its position until its button brings it out,
                                   // and answers a touch only from then on (unless kAnswersWhileWaiting)
    std::optional<Turn> heldTurn;  // turned to once at the start, and held so
    engine::Vec2 broughtOut;
    ButtonHint hint;
    float settleSeconds;             // the button's pulses end and it scales back to 1
    int cleanedBefore;               // more dirt cleaned than this unlocks what follows
    float settlesWhenUnlocking = 0;  // seconds; the button settles before each unlock (0: it does not)
    unsigned quirks = kPlain;
};

}  // namespace rows
