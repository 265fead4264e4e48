// A fresh headless runtime per test, with the trace and the log captured.
#pragma once

#include "engine/assets/FontCache.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/platform/headless/HeadlessRuntime.h"
#include "engine/runtime/Director.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

class HeadlessFixture : public ::testing::Test {
protected:
    void SetUp() override {
        runtime_ = std::make_unique<engine::HeadlessRuntime>();
        previousWriter_ = engine::trace::setWriter([this](std::string_view line) { trace_.emplace_back(line); });
        previousSink_ = engine::setLogSink([this](engine::LogKind kind, std::string_view text) {
            (kind == engine::LogKind::Error ? errors_ : logs_).emplace_back(text);
            engine::trace::event(kind == engine::LogKind::Error ? "error" : "log", text);
        });
    }

    void TearDown() override {
        runtime_.reset();
        // Fonts are remembered by their path in the pack for the whole process, failures too:
        // a test with a pack of its own must not leave them to the next test.
        engine::FontCache::instance().removeAll();
        engine::trace::setWriter(std::move(previousWriter_));
        engine::setLogSink(std::move(previousSink_));
    }

    engine::Director& director() { return *engine::Director::getInstance(); }
    engine::HeadlessRuntime& runtime() { return *runtime_; }
    void frames(int n = 1) { runtime_->runFrames(n); }

    // A touch at design points, each event followed by one frame.
    void down(float x, float y) {
        runtime_->touchBegan({x, y});
        frames();
    }
    void move(float x, float y) {
        runtime_->touchMoved({x, y});
        frames();
    }
    void up(float x, float y) {
        runtime_->touchEnded({x, y});
        frames();
    }
    void cancel(float x, float y) {
        runtime_->touchCancelled({x, y});
        frames();
    }
    void tap(float x, float y) {
        down(x, y);
        up(x, y);
    }
    void down(engine::Vec2 p) { down(p.x, p.y); }
    void move(engine::Vec2 p) { move(p.x, p.y); }
    void up(engine::Vec2 p) { up(p.x, p.y); }
    void cancel(engine::Vec2 p) { cancel(p.x, p.y); }
    void tap(engine::Vec2 p) { tap(p.x, p.y); }
    // One touch from a point to another in a single move.
    void drag(engine::Vec2 from, engine::Vec2 to) {
        down(from);
        move(to);
        up(to);
    }
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60))); }

    // Trace lines without their frame number.
    std::vector<std::string> traceEvents() const {
        std::vector<std::string> events;
        for (const std::string& line : trace_) events.push_back(line.substr(line.find(' ') + 1));
        return events;
    }
    size_t countTrace(const std::string& event) const {
        auto events = traceEvents();
        return static_cast<size_t>(std::count(events.begin(), events.end(), event));
    }

    std::vector<std::string> trace_;
    std::vector<std::string> logs_;
    std::vector<std::string> errors_;

private:
    std::unique_ptr<engine::HeadlessRuntime> runtime_;
    engine::trace::Writer previousWriter_;
    engine::LogSink previousSink_;
};

// A running scene holding one plain node, for tests of what happens to a node over time.
class OneNodeFixture : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        auto scene = engine::Scene::create();
        node = scene->addChild(engine::Node::create());
        director().runWithScene(std::move(scene));
    }
    engine::Node* node = nullptr;
};
