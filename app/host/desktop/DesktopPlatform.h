// What the desktop host needs from the desktop itself: modal message boxes, opening a
// link in the user's browser, and ending the game. The window build uses SDL's; the
// tests use a fake.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct MessageBox {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;  // left to right
    // The button that Escape or Return chooses, if any.
    std::optional<int> escapeButton;
    std::optional<int> returnButton;
};

class DesktopPlatform {
public:
    virtual ~DesktopPlatform() = default;

    // Shows the box until the user answers; the index of the chosen button, nothing when
    // the box was closed without a choice (or could not be shown).
    virtual std::optional<int> ask(const MessageBox& box) = 0;
    // Opens the link outside the game; false when it could not be opened.
    virtual bool openURL(const std::string& url) = 0;
    // Ends the game once the current frame is over.
    virtual void requestQuit() = 0;
};

}  // namespace desktop
