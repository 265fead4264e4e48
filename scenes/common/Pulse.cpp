/*
 * Builds endless or single scale pulses from ScaleTo steps, to be run on a node by the caller. The
 * steps aim at absolute scales, so a pulse starts from whatever scale the node has.
 */
#include "scenes/common/Pulse.h"

#include "engine/actions/IntervalActions.h"
#include "engine/scene/Node.h"

using namespace engine;

std::unique_ptr<Sequence> pulse(float peak, float rest, float halfPeriod) {
    return Sequence::create(ScaleTo::create(halfPeriod, peak), ScaleTo::create(halfPeriod, rest));
}

std::unique_ptr<RepeatForever> pulseForever(float peak, float rest, float halfPeriod) {
    return RepeatForever::create(pulse(peak, rest, halfPeriod));
}

std::unique_ptr<RepeatForever> scaleBetweenForever(float first, float firstSeconds, float second, float secondSeconds) {
    return RepeatForever::create(
        Sequence::create(ScaleTo::create(firstSeconds, first), ScaleTo::create(secondSeconds, second)));
}

std::unique_ptr<RepeatForever> scaleWithPauseForever(float first, float pause, float second, float seconds) {
    // With first 1.8, pause 0.5, second 1.5 and seconds 0.5, one round takes 1.5 s; there is no
    // hold at `second`.
    return RepeatForever::create(
        Sequence::create(ScaleTo::create(seconds, first), DelayTime::create(pause), ScaleTo::create(seconds, second)));
}

void settle(Node* node, float seconds) {
    // Must come before the new action, which it would otherwise stop as well.
    node->stopAllActions();
    node->runAction(ScaleTo::create(seconds, 1.0f));
}
