// What the desktop host needs from the desktop itself: opening a link in the user's
// browser and ending the game. The window build uses SDL's; the tests use a fake.
#pragma once

#include <string>

namespace desktop {

// What the exit dialogue asks, and a line saying what Yes does where it is not plain.
struct ExitWording {
    std::string question;
    std::string note;
};

class DesktopPlatform {
public:
    virtual ~DesktopPlatform() = default;

    // Opens the link outside the game; false when it could not be opened.
    virtual bool openURL(const std::string& url) = 0;
    // Ends the game once the current frame is over.
    virtual void requestQuit() = 0;
    // The exit dialogue's words for what requestQuit does here.
    virtual ExitWording exitWording() const { return {"Leave Tidy House?", ""}; }
};

}  // namespace desktop
