/*
 * Carries out the instant actions, and manages by hand the union in which a call-back is either
 * raw bytes or a std::function, with callInPlace_ telling which.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

#include <cstring>

namespace engine {

CallFunc::CallFunc(CallFunc&& other) : InstantAction(std::move(other)), callInPlace_(other.callInPlace_) {
    if (callInPlace_)
        std::memcpy(inPlace_, other.inPlace_, sizeof inPlace_);  // a plain value: its bytes are the call-back
    else
        new (&general_) General(std::move(other.general_));
}

CallFunc::~CallFunc() {
    if (!callInPlace_) general_.~General();
}

void CallFunc::perform() {
    if (callInPlace_)
        callInPlace_(inPlace_);
    else if (general_)
        general_();
}

void Show::perform() { target_->setVisible(true); }
void Hide::perform() { target_->setVisible(false); }
void Place::perform() { target_->setPosition(position_); }

}  // namespace engine
