#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

void Show::perform() { target_->setVisible(true); }
void Hide::perform() { target_->setVisible(false); }
void Place::perform() { target_->setPosition(position_); }

}  // namespace engine
