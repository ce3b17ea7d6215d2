#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

#include <string>

namespace engine {
class PolygonCollider2D;
class Rigidbody2D;
}  // namespace engine

namespace game::test {

// Scene pieces for the level-object tests, built in code inside a test World.
struct LevelTestKit {
    // Physics steps after a teleport until the moved colliders' contacts are known.
    static constexpr int StepsToSettle = 2;

    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name,
                                     engine::Vector3 position = {});
    // A square trigger area of side `size` around its object's origin.
    static engine::PolygonCollider2D* AddArea(engine::GameObject* object, float size = 2);
    // An athlete stand-in: a weightless body with a box on `layer` (tag "Player") and a
    // ragdoll part "Ragdoll/LowerTorso" with its own body and circle, far from everything.
    static engine::GameObject* Athlete(const std::string& name, const char* layer);
    static engine::Rigidbody2D* RagdollPart(engine::GameObject* athlete);
    // A weightless dynamic body with a small circle, tagged `tag`.
    static engine::GameObject* Prop(const std::string& name, const char* tag, float radius = 0.2f);
    // Teleports an object (its body follows before the next step).
    static void Place(engine::GameObject* object, engine::Vector2 position);
};

}  // namespace game::test
