/*
 * Builds small physics objects in code, so that tests can control exactly what touches what.
 * Bodies are weightless and kept awake, and athletes and props start far from the origin, so
 * nothing touches the level until Place moves it there. Child and WeightlessBody are the shared
 * pieces that the larger builders are put together from.
 */
#include "level/LevelTestKit.h"

#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace game::test {

namespace {
constexpr engine::Vector2 FarAway{500, 500};

engine::Rigidbody2D* WeightlessBody(engine::GameObject* object) {
    auto* body = object->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0);
    // A body that fell asleep while resting in place could miss contact updates, so sleeping is
    // ruled out.
    body->SetSleepMode(engine::RigidbodySleepMode2D::NeverSleep);
    return body;
}
}  // namespace

engine::GameObject* LevelTestKit::Child(engine::GameObject* parent, const std::string& name, engine::Vector3 position) {
    engine::GameObject* child = engine::GameObject::Create(name);
    // Parented before it is positioned, so the position counts from the parent; with a null parent
    // it is a world position.
    if (parent) child->transform().SetParent(&parent->transform(), false);
    child->transform().SetLocalPosition(position);
    return child;
}

engine::PolygonCollider2D* LevelTestKit::AddArea(engine::GameObject* object, float size) {
    object->SetLayer(engine::Layers::NameToLayer("Ignore Raycast"));
    auto* area = object->AddComponent<engine::PolygonCollider2D>();
    const float h = size / 2;
    // Corners run counter-clockwise around the origin; size 2 gives h = 1 and corners from (-1,
    // -1) to (1, 1).
    area->SetPoints({{-h, -h}, {h, -h}, {h, h}, {-h, h}});
    area->SetIsTrigger(true);
    return area;
}

engine::GameObject* LevelTestKit::Athlete(const std::string& name, const char* layer) {
    engine::GameObject* athlete = engine::GameObject::Create(name);
    athlete->SetTag("Player");
    athlete->SetLayer(engine::Layers::NameToLayer(layer));
    athlete->transform().SetPosition(FarAway);
    WeightlessBody(athlete);
    athlete->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 1.8f});

    engine::GameObject* ragdoll = Child(athlete, "Ragdoll");
    engine::GameObject* torso = Child(ragdoll, "LowerTorso", {0, 1, 0});
    // Child sets no layer, so the ragdoll pieces are given the athlete's layer one by one.
    ragdoll->SetLayer(athlete->Layer());
    torso->SetLayer(athlete->Layer());
    torso->SetTag("Ragdoll");
    // The ragdoll part starts out of the simulation; a test that needs it gets the body from
    // RagdollPart and switches it on.
    WeightlessBody(torso)->SetSimulated(false);
    torso->AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
    return athlete;
}

engine::Rigidbody2D* LevelTestKit::RagdollPart(engine::GameObject* athlete) {
    return athlete->transform().Find("Ragdoll/LowerTorso")->gameObject().GetComponent<engine::Rigidbody2D>();
}

engine::GameObject* LevelTestKit::Prop(const std::string& name, const char* tag, float radius) {
    engine::GameObject* prop = engine::GameObject::Create(name);
    prop->SetTag(tag);
    // Ten units above the athlete's parking place, so the two do not touch while both wait there.
    prop->transform().SetPosition(FarAway + engine::Vector2{0, 10});
    WeightlessBody(prop);
    prop->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
    return prop;
}

void LevelTestKit::Place(engine::GameObject* object, engine::Vector2 position) {
    object->transform().SetPosition({position.x, position.y, object->transform().Position().z});
}

}  // namespace game::test
