// What the rooms share beyond the scene skeleton: the next button, the numbered lists, the
// target test and landing of a carried thing, the rub of a tool over dirt, and the tool bar
// whose tools clean dirt one after the other. A room states its rows and answers the few
// moments that are its own (a tool taken or put down, a rub, the last tool done).
#pragma once

#include "scenes/common/Carried.h"
#include "scenes/common/FadeRule.h"
#include "scenes/common/Rows.h"
#include "scenes/common/SceneLayer.h"
#include "scenes/common/Tool.h"

#include <cstdint>
#include <span>
#include <vector>

class RoomLayer : public SceneLayer {
protected:
    // --- the next button ---
    // Built from its row with the picture every room shares, hidden where it waits,
    // beckoning for ever.
    void addNextButton(const rows::NextButtonRow& row);
    // Moved to its place and shown.
    void showNextButton();
    // The end of a room: the reward where the sparkle stands, and the next button shown.
    void showNextButtonWithChime();

    // One rub of a tool over a dirt sprite: the sparkle moves to the dirt (without
    // restarting), the dirt fades by the rule, and once it is gone and still shown it is
    // hidden with the reward. True when this rub cleaned it away.
    bool rubDirt(engine::Sprite* dirt, const FadeRule& rule);

    // The list's pictures at their positions (z-order 0), on `parent` (this layer when null).
    void addList(const rows::ListRow& row, std::span<const engine::Vec2> positions, std::vector<engine::Sprite*>& list,
                 engine::Node* parent = nullptr);

    // --- carried things ---
    static bool reaches(const engine::Sprite* thing, const engine::Node* target, rows::Reach reach);
    // The thing put at its resting place, turned and raised as its landing says, with the
    // sparkle and the chime at the landing's point.
    void land(engine::Sprite* thing, const rows::Landing& landing);

    // --- the tool bar ---
    struct Dirt {
        engine::Sprite* sprite;
        FadeRule fade;
    };
    struct Tool {
        const rows::ToolRow* row = nullptr;
        engine::Sprite* button = nullptr;
        engine::Sprite* sprite = nullptr;
        std::vector<Dirt> dirt;
        bool enabled = false;     // its button answers
        bool broughtOut = false;  // its button has brought it out at least once
        bool picked = false;
        int32_t cleaned = 0;
    };

    // The tools in the order they unlock; each is added with its rows below, in the order
    // the room draws them.
    void useTools(std::span<const rows::ToolRow> rows);
    engine::Sprite* addToolButton(size_t tool);
    engine::Sprite* addTool(size_t tool);
    void cleans(size_t tool, std::span<engine::Sprite* const> sprites, const FadeRule& fade);
    // Unlocks a tool now: its button answers and draws the eye.
    void enableTool(size_t tool);

    // Touch down: each button that answers brings its tool out, and each tool under the
    // finger that has been brought out is taken, shown or not.
    void pressToolBar(engine::Vec2 point);
    // Touch move: each tool held follows the finger and rubs its dirt.
    void moveTools(engine::Vec2 point);
    // Touch up: each tool held is put down, hidden where it stands.
    void putToolsDown();

    // What the room adds to the shared moments.
    virtual void onToolTaken(size_t) {}
    virtual void onToolPutDown(size_t) {}
    virtual void onRub(engine::Sprite*) {}
    // The last tool has cleaned its count.
    virtual void onToolsDone() {}

    engine::Sprite* nextButton = nullptr;
    std::vector<Tool> tools;  // in the order they unlock

private:
    void cleanWith(size_t index, engine::Vec2 point);
    void unlockAfter(size_t index);

    const rows::NextButtonRow* nextButtonRow = nullptr;
};
