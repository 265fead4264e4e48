/*
 * Starts one of three endless actions on a node, chosen by the index modulo kActionKinds. The
 * index also varies the timing or the target, so neighbouring nodes do not work in step.
 */
#include "bench/ActionMix.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Node.h"

namespace bench {
namespace {

using namespace engine;

// Far longer than any benchmark runs, at 60 frames a second.
constexpr float kEndlessMove = 1e6f;

// Varies the periods a little, so the rounds of different actions end on different frames.
float period(int index) { return 0.4f + 0.05f * static_cast<float>(index % 7); }

// Growing and shrinking take half the period each: index 0 has 0.4 s, so 0.2 s each way.
std::unique_ptr<Action> pulse(int index) {
    const float half = period(index) / 2;
    return RepeatForever::create(Sequence::create(ScaleTo::create(half, 1.1f), ScaleTo::create(half, 1.0f)));
}

std::unique_ptr<Action> slowMove(const Node& node, int index) {
    const Vec2 end = node.getPosition() + Vec2(100.0f + static_cast<float>(index % 5), 50);
    return MoveTo::create(kEndlessMove, end);
}

// The counter is captured by reference and must outlive the running action. A round has three
// equal steps, about 0.167 s each for index 2, and counts once at its end.
std::unique_ptr<Action> repeatingSequence(int index, long& callbacks) {
    const float step = period(index) / 3;
    return RepeatForever::create(Sequence::create(DelayTime::create(step), FadeTo::create(step, 128),
                                                  FadeTo::create(step, 255),
                                                  CallFunc::create([&callbacks] { ++callbacks; })));
}

}  // namespace

void runMixedAction(Node& node, int index, long& callbacks) {
    switch (index % kActionKinds) {
        case 0: node.runAction(pulse(index)); break;
        case 1: node.runAction(slowMove(node, index)); break;
        default: node.runAction(repeatingSequence(index, callbacks)); break;
    }
}

}  // namespace bench
