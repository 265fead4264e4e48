// The platform's question ("Leave Tidy House?" on the desktop) with Yes and No, and its
// note on what Yes does if it has one. Yes confirms; No, Escape and Enter stay in the
// game, so a child mashing keys never leaves by accident.
#pragma once

#include "app/host/desktop/DesktopPlatform.h"
#include "app/host/desktop/Dialogue.h"

namespace desktop {

class ExitDialogue final : public Dialogue {
public:
    explicit ExitDialogue(const ExitWording& wording);

private:
    void buttonTapped(int index) override;
    void keyTapped(engine::KeyCode key) override;

    int yes_ = 0;
};

}  // namespace desktop
