// The garden room under test, with the moves a player makes: holding the scroll buttons,
// dragging litter into the basket, laying the planks, fitting the hati and hammering.
#pragma once

#include "support/SceneFixture.h"

#include <algorithm>
#include <cmath>
#include <string>

// The garden's numbers as its rules give them, so that a wrong value in the room's own
// tables fails here: the 26 pieces of litter and the screen point they are dropped on.
constexpr int kLitterCount = 26;
constexpr engine::Vec2 kLitterDropPoint{423.97f, 144.05f};

class GardenFixture : public SceneFixture {
protected:
    static constexpr engine::Vec2 kRightButton{689.03f, 70.16f};
    static constexpr engine::Vec2 kLeftButton{310.35f, 72.36f};
    static constexpr engine::Vec2 kToolButton1{49.51f, 487.71f};

    void SetUp() override {
        SceneFixture::SetUp();
        start("Garden");
        frames();
    }

    engine::Node* background() const { return node("background"); }
    static std::string item(int n) { return entry("items", n - 1); }

    engine::Vec2 overGarden(engine::Vec2 gardenPoint) const { return background()->convertToWorldSpace(gardenPoint); }

    // Holds a scroll button down for `count` frames (the frame of the touch down included).
    void holdScroll(engine::Vec2 button, int count) {
        down(button);
        frames(count - 1);
        up(button);
    }
    // Scrolls so that the garden x comes near the middle of the screen.
    void bringIntoView(float gardenX) {
        const float wantedX = std::clamp(960 - std::round((gardenX - 480) / 15) * 15, 0.0f, 960.0f);
        const int steps = static_cast<int>(std::lround((background()->getPositionX() - wantedX) / 15));
        if (steps > 0) holdScroll(kRightButton, steps);
        if (steps < 0) holdScroll(kLeftButton, -steps);
    }

    // A garden point of piece n that no lower-numbered piece answers for: pieces already in
    // the basket are hidden where they were dropped but still take the touch.
    engine::Vec2 freeSpotOf(int n) const {
        const engine::Rect box = node(item(n))->getBoundingBox();
        for (float fy : {0.5f, 0.25f, 0.75f, 0.1f, 0.9f}) {
            for (float fx : {0.5f, 0.25f, 0.75f, 0.1f, 0.9f}) {
                const engine::Vec2 spot{box.minX() + fx * box.size.width, box.minY() + fy * box.size.height};
                bool taken = false;
                for (int other = 1; other < n; ++other)
                    taken = taken || node(item(other))->getBoundingBox().containsPoint(spot);
                if (!taken) return spot;
            }
        }
        ADD_FAILURE() << "no free spot on piece " << n;
        return node(item(n))->getPosition();
    }
    void collectLitter(int n) {
        bringIntoView(node(item(n))->getPositionX());
        drag(overGarden(freeSpotOf(n)), kLitterDropPoint);
    }
    void collectAllLitter() {
        for (int n = 1; n <= kLitterCount; ++n) collectLitter(n);
    }
    // Scrolls so that both a plank or the hati and its target are in view, clear of the
    // scroll buttons.
    void viewWith(const std::string& piece, const std::string& target) {
        bringIntoView((node(piece)->getPositionX() + node(target)->getPositionX()) / 2);
    }
    void place(const std::string& piece, const std::string& target) {
        viewWith(piece, target);
        drag(onScreen(piece), onScreen(target));
    }
    void placeBothPlanks() {
        place("wood1", "siterTarget");
        place("wood2", "siterTarget");
    }
    void playToTheHammer() {
        collectAllLitter();
        placeBothPlanks();
        place("hati", "hatiTarget");
        tap(kToolButton1);
    }
    void bringOutTheHammer() { tap(kToolButton1); }
    // Drags the hammer onto a nail's stage-1 sprite ("nailA1" ...).
    void strike(const std::string& nail) { drag(onScreen("hammer"), onScreen(nail)); }
    void hammerAllNails() {
        for (const char* nail : {"nailA1", "nailB1", "nailC1", "nailD1"}) {
            strike(nail);
            seconds(4.2f);
        }
    }
};
