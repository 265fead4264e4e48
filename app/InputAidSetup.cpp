/*
 * Keeps one input aid, built on first use, and registers it with the director as the pointer
 * overlay.
 */
#include "app/InputAidSetup.h"

#include "engine/runtime/Director.h"

engine::InputAid& gameInputAid() {
    static engine::InputAid aid;
    return aid;
}

void installInputAid(engine::InputMode mode) {
    engine::InputAid& aid = gameInputAid();
    aid.setMode(mode);
    engine::Director::getInstance()->addOverlay(&aid, engine::OverlayOrder::Pointer);
}
