/*
 * Runs the parts of play that rooms have in common, driven by rows of data. A room first calls
 * useTools, then adds each tool's button, sprite and dirt by index, and enables the first tool. A
 * touch then goes through pressToolBar, moveTools and putToolsDown; the moves rub dirt, count what
 * is cleaned and unlock the next tool, until the last one calls onToolsDone. The star particle
 * effect is shared by the rubs and the rewards, so it must exist before either.
 */
#include "scenes/common/RoomLayer.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/core/Log.h"
#include "scenes/common/Pulse.h"

#include <algorithm>
#include <utility>

using namespace engine;
using namespace rows;

namespace {

constexpr const char* kNextButtonPicture = "Garden/next-button1.png";
constexpr float kButtonGrowSeconds = 0.5f;

bool has(const ToolRow& row, ToolQuirk quirk) { return (row.quirks & quirk) != 0; }

}  // namespace

// --- the next button ----------------------------------------------------------------------

void RoomLayer::addNextButton(const NextButtonRow& row) {
    // Only the address is kept and showNextButton reads it later, so the row must outlive the
    // layer.
    nextButtonRow = &row;
    nextButton = addSprite(kNextButtonPicture, row.waiting, row.z, "nextButton");
    if (row.globalZ != 0) nextButton->setGlobalZOrder(row.globalZ);
    nextButton->setVisible(false);
    // The row's peak counts only for Beckon::Pulse; the long pulse has fixed scales.
    nextButton->runAction(row.beckon == Beckon::Pulse ? pulseForever(row.peak)
                                                      : scaleWithPauseForever(1.8f, 0.5f, 1.5f));
}

void RoomLayer::showNextButton() {
    nextButton->setPosition(nextButtonRow->shown);
    nextButton->setVisible(true);
}

void RoomLayer::showNextButtonWithChime() {
    sparkleWithChime();
    showNextButton();
}

bool RoomLayer::rubDirt(Sprite* dirt, const FadeRule& rule) {
    starParticle->setPosition(dirt->getPosition());
    // The floor of 0 keeps the cast from wrapping: opacity 3 with a step of 5 becomes 0, not 254.
    // Opacity at or below fadesAbove is left as it is.
    if (dirt->getOpacity() > rule.fadesAbove)
        dirt->setOpacity(static_cast<uint8_t>(std::max(0, dirt->getOpacity() - rule.step)));
    // The visibility test gives the reward once: dirt already hidden still gets here on later rubs
    // but returns false.
    if (dirt->getOpacity() > rule.cleanedAtMost || !dirt->isVisible()) return false;
    sparkleWithChime();
    dirt->setVisible(false);
    return true;
}

void RoomLayer::addList(const ListRow& row, std::span<const Vec2> positions, std::vector<Sprite*>& list, Node* parent) {
    // The capacity only reserves room; the number of positions decides how many pictures are made.
    list.reserve(static_cast<size_t>(row.capacity));
    for (size_t i = 0; i < positions.size(); ++i)
        list.push_back(addSprite(numbered(row.imageFormat, i + 1), positions[i], 0, listEntry(row.name, i), parent));
}

// --- carried things -----------------------------------------------------------------------

bool RoomLayer::reaches(const Sprite* thing, const Node* target, Reach reach) {
    // Either the two boxes meet, or the target's position lies inside the thing's box. Both
    // compare coordinates as they stand, so thing and target should share a parent's space.
    return reach == Reach::BoxesMeet ? overlaps(thing, target) : hits(thing, target->getPosition());
}

void RoomLayer::land(Sprite* thing, const Landing& landing) {
    thing->setPosition(landing.place);
    if (landing.z) thing->setLocalZOrder(*landing.z);
    if (landing.turn) thing->runAction(RotateTo::create(landing.turn->seconds, landing.turn->degrees));
    sparkleWithChimeAt(landing.sparkle);
}

// --- the tool bar -------------------------------------------------------------------------

void RoomLayer::useTools(std::span<const ToolRow> rows) {
    tools.clear();
    for (const ToolRow& row : rows) {
        Tool tool;
        // Keeps a pointer into `rows`, which must outlive the tools. Button and sprite stay null
        // until addToolButton and addTool run, and pressToolBar uses both without a test, so every
        // row needs both calls first.
        tool.row = &row;
        tools.push_back(std::move(tool));
    }
}

Sprite* RoomLayer::addToolButton(size_t tool) { return tools[tool].button = addSprite(tools[tool].row->button); }

Sprite* RoomLayer::addTool(size_t tool) {
    const ToolRow& row = *tools[tool].row;
    Sprite* sprite = tools[tool].sprite = addSprite(row.tool);
    sprite->setVisible(false);
    if (row.heldTurn) sprite->runAction(RotateTo::create(row.heldTurn->seconds, row.heldTurn->degrees));
    return sprite;
}

void RoomLayer::cleans(size_t tool, std::span<Sprite* const> sprites, const FadeRule& fade) {
    // Appends, so one tool can be given several groups of dirt, each with its own fade rule.
    for (Sprite* sprite : sprites) tools[tool].dirt.push_back({sprite, fade});
}

void RoomLayer::enableTool(size_t tool) {
    Tool& t = tools[tool];
    t.enabled = true;
    const ButtonHint& hint = t.row->hint;
    if (hint.forever)
        t.button->runAction(pulseForever(hint.peak));
    else
        t.button->runAction(ScaleTo::create(kButtonGrowSeconds, hint.peak));
}

// The button is tested before the tool, so one touch can do both: if the tool's broughtOut place
// lies under the finger, it is brought out and taken in the same press. The loop does not stop at
// a hit, so overlapping tools can all be taken.
void RoomLayer::pressToolBar(Vec2 point) {
    for (size_t i = 0; i < tools.size(); ++i) {
        Tool& t = tools[i];
        const ToolRow& row = *t.row;
        if (hits(t.button, point) && t.enabled) {
            if (has(row, kSettlesWhenPressed)) settle(t.button, row.settleSeconds);
            if (has(row, kClicksWhenBroughtOut)) playClick();
            t.sprite->setPosition(row.broughtOut);
            t.sprite->setVisible(true);
            t.broughtOut = true;
        }
        if (hits(t.sprite, point) && (t.broughtOut || has(row, kAnswersWhileWaiting))) {
            // Rows that settle on the button press have done so by now; the others settle the
            // button when the tool is taken.
            if (!has(row, kSettlesWhenPressed)) settle(t.button, row.settleSeconds);
            playClick();
            t.picked = true;
            onToolTaken(i);
        }
    }
}

void RoomLayer::moveTools(Vec2 point) {
    for (size_t i = 0; i < tools.size(); ++i) cleanWith(i, point);
}

void RoomLayer::cleanWith(size_t index, Vec2 point) {
    Tool& t = tools[index];
    const ToolRow& row = *t.row;
    // A tool with kCleansOnceUnlocked neither follows the finger nor cleans until it is enabled,
    // even when picked.
    if (!t.picked || (has(row, kCleansOnceUnlocked) && !t.enabled)) return;
    t.sprite->setPosition(point);
    for (const Dirt& dirt : t.dirt) {
        if (!hits(t.sprite, dirt.sprite->getPosition())) continue;
        onRub(dirt.sprite);
        if (rubDirt(dirt.sprite, dirt.fade)) {
            ++t.cleaned;
            if (has(row, kLogsCount)) log("count %d", t.cleaned);
        }
        // The count must exceed cleanedBefore: with 3, the unlock first comes at the fourth dirt
        // cleaned. This test runs after each dirt touched, even if the rub cleaned nothing; with
        // kUnlocksOncePerMove the test after the loop replaces it, so a move unlocks at most once.
        if (!has(row, kUnlocksOncePerMove) && t.cleaned > row.cleanedBefore) unlockAfter(index);
        if (has(row, kFirstDirtOnly)) break;
    }
    if (has(row, kUnlocksOncePerMove) && t.cleaned > row.cleanedBefore) unlockAfter(index);
}

// Every time the count is passed the unlock is run again: the next button gets one more
// pulse each time.
void RoomLayer::unlockAfter(size_t index) {
    Tool& t = tools[index];
    const ToolRow& row = *t.row;
    if (row.settlesWhenUnlocking > 0) settle(t.button, row.settlesWhenUnlocking);
    // Without this reset the count stays above its limit and later rubs unlock again.
    if (has(row, kCountStartsOver)) t.cleaned = 0;
    if (index + 1 == tools.size()) {
        onToolsDone();
        return;
    }
    // The unlock runs as an action of the chosen node, so stopping that node's actions before it
    // has run would cancel it.
    Sprite* runsOn = has(row, kUnlocksFromTheTool) ? t.sprite : tools[index + 1].button;
    runsOn->runAction(CallFunc::create([this, next = index + 1] { enableTool(next); }));
}

void RoomLayer::putToolsDown() {
    for (size_t i = 0; i < tools.size(); ++i) {
        Tool& t = tools[i];
        if (!t.picked) continue;
        t.sprite->setVisible(false);
        // Cleared before the room is told; broughtOut stays set, so the tool can be taken again
        // without its button.
        t.picked = false;
        onToolPutDown(i);
    }
}
