#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

// One pointer (the mouse, a pen or a finger) as the event system sees it. Positions are
// screen pixels from the lower-left corner, y up; screen-space canvases need no camera.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;       // where the pointer is now
    Vector2 delta;          // movement since the last event of this pointer
    Vector2 pressPosition;  // where it went down
    Ref<GameObject> rawPointerPress;  // the object the press hit
    Ref<GameObject> pointerPress;     // receiver of the pointer-down, and of the pointer-up
    Ref<GameObject> pointerClick;     // receiver of the click, if the release is over it too
    Ref<GameObject> pointerDrag;      // receiver of the drag events
    bool dragging = false;
    bool eligibleForClick = false;    // a drag taken by another receiver ends the chance of a click
};

enum class MoveDirection { None, Left, Up, Right, Down };

}  // namespace engine
