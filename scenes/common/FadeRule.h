// How the dirt of a room goes under a cleaning tool.
#pragma once

// Each rub of a tool over a dirt sprite's centre takes `step` off its opacity while the
// opacity is above `fadesAbove`; at `cleanedAtMost` or fainter the dirt is gone.
struct FadeRule {
    int fadesAbove;
    int cleanedAtMost;
    int step;
};
