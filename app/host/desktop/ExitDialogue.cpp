/*
 * Asks a question and maps the Yes button to Confirmed, and No, Back and Enter to Cancelled. The
 * constructor picks the text layout by whether the wording has a note.
 */
#include "app/host/desktop/ExitDialogue.h"

#include "app/host/desktop/HostDrawing.h"

using namespace engine;

namespace desktop {
namespace {
constexpr Rect kExitCard{250, 180, 460, 280};
constexpr Rect kYesButton{290, 220, 170, 96};
constexpr Rect kNoButton{500, 220, 170, 96};
}  // namespace

ExitDialogue::ExitDialogue(const ExitWording& wording) : Dialogue(kExitCard) {
    if (wording.note.empty()) {
        addText(wording.question, 40, {480, 390});
    } else {
        // Smaller and 15 points higher than the question alone, making room for the note beneath.
        addText(wording.question, 36, {480, 405});
        addText(wording.note, 22, {480, 353});
    }
    yes_ = addButton("Yes", kYesButton, kCoralButton);
    addButton("No", kNoButton, kGreenButton);
}

// Only Yes is remembered by index; any other button cancels.
void ExitDialogue::buttonTapped(int index) { finish(index == yes_ ? Outcome::Confirmed : Outcome::Cancelled); }

void ExitDialogue::keyTapped(KeyCode key) {
    if (key == KeyCode::Back || key == KeyCode::Enter) finish(Outcome::Cancelled);
}

}  // namespace desktop
