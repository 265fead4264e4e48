// "Leave Tidy House?" with Yes and No. Yes confirms; No, Escape and Enter stay in the
// game, so a child mashing keys never leaves by accident.
#pragma once

#include "app/host/desktop/Dialogue.h"

namespace desktop {

class ExitDialogue final : public Dialogue {
public:
    static constexpr const char* kQuestion = "Leave Tidy House?";

    ExitDialogue();

private:
    void buttonTapped(int index) override;
    void keyTapped(engine::KeyCode key) override;

    int yes_ = 0;
};

}  // namespace desktop
