// The parental gate as the game draws it: the question in words, two boxes for the
// answer, a digit pad with a delete key, OK and Cancel.
//
// OK can be used once both digits are in: the right number confirms, any other cancels
// (a wrong answer closes the gate). Cancel and Escape cancel; Enter is OK.
#pragma once

#include "app/host/desktop/Dialogue.h"
#include "app/host/desktop/ParentalGate.h"

#include <array>
#include <string>

namespace desktop {

class GateDialogue final : public Dialogue {
public:
    static constexpr const char* kDelete = "Delete";
    static constexpr const char* kOk = "OK";
    static constexpr const char* kCancel = "Cancel";

    static constexpr const char* kLinkPurpose = "Ask a grown-up: this link leaves the game.";
    static constexpr const char* kSettingsPurpose = "Ask a grown-up: these settings are for parents.";

    // `purpose` is the line above the question: why a grown-up is asked.
    explicit GateDialogue(GateQuestion question, const std::string& purpose = kLinkPurpose);

    const GateQuestion& question() const { return question_; }
    const std::string& entry() const { return entry_; }

private:
    void buttonTapped(int index) override;
    void keyTapped(engine::KeyCode key) override;
    bool isEnabled(int index) const override;
    void drawContent(engine::Renderer& renderer) override;

    void answer();
    bool entryIsComplete() const { return entry_.size() == ParentalGate::kAnswerDigits; }

    GateQuestion question_;
    std::string entry_;
    int delete_ = 0, ok_ = 0, cancel_ = 0;
    std::array<std::unique_ptr<engine::Label>, ParentalGate::kAnswerDigits> entryDigits_;
};

}  // namespace desktop
