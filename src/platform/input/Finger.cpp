/*
 * Reads a finger's position and press state from its two controls on demand.
 */
#include "platform/input/Finger.h"

#include "platform/input/InputControl.h"

namespace engine {

Vector2 Finger::ScreenPosition() const { return _position->ReadVector2(); }
bool Finger::IsActive() const { return _press->IsPressed(); }

}  // namespace engine
