// One finger (or the mouse) on the screen.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class Touch {
public:
    Touch(int id, Vec2 viewPoint, Vec2 designPoint)
        : id_(id),
          startView_(viewPoint),
          previousView_(viewPoint),
          view_(viewPoint),
          start_(designPoint),
          previous_(designPoint),
          location_(designPoint) {}

    int getId() const { return id_; }

    // Design points, y up.
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    // View (window) points, y down from the top left.
    Vec2 getLocationInView() const { return view_; }
    Vec2 getPreviousLocationInView() const { return previousView_; }
    Vec2 getStartLocationInView() const { return startView_; }

    void moveTo(Vec2 viewPoint, Vec2 designPoint) {
        previousView_ = view_;
        view_ = viewPoint;
        previous_ = location_;
        location_ = designPoint;
    }

private:
    int id_;
    Vec2 startView_, previousView_, view_;
    Vec2 start_, previous_, location_;
};

}  // namespace engine
