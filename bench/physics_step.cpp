// Cost of one physics step with two 16-body ragdolls (15 motorised hinges each, servoed
// every step as the athlete does) on a course of 200 static shapes and 20 triggers, and
// of delivering 100 buffered contact events.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/ContactBuffer.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/World.h"

#include <benchmark/benchmark.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace engine;

// Counts what a contact relay would see.
class Relay final : public Component {
public:
    // A collision adds its contact count plus one, so a begin with two contact points adds 3,
    // while an exit or trigger event adds 1. The total is therefore a tally of work, not a number
    // of events.
    void OnCollisionEnter2D(const Collision2D& c) override { seen += c.ContactCount() + 1; }
    void OnCollisionExit2D(const Collision2D&) override { ++seen; }
    void OnTriggerEnter2D(Collider2D*) override { ++seen; }
    void OnTriggerExit2D(Collider2D*) override { ++seen; }
    int seen = 0;
};

// One row of the table below. MakeRagdoll picks collider shapes by row number (9 a circle, 12 and
// 15 boxes) and its hinge order lists row numbers too, so moving a row means changing both.
struct Part {
    const char* name;
    Vector2 origin;  // proximal joint, right-facing rest layout
    float mass;
    // The circle takes its radius from x and ignores y, hence the head's 0.11 and 0.
    Vector2 size;    // capsule width and height; a box for the feet; a circle for the head
    Vector2 offset;
    int parent;      // body the hinge connects to (-1 for the root)
    // True puts the hinge component on the parent's object and connects it to this part; the
    // thighs use it.
    bool hingeOnParent;
    float lower, upper;
};

// Body order and hinge order as the athlete needs them; masses scale to about 6 kg.
const Part Parts[16] = {
    {"LowerTorso", {0, 0.95f}, 0.852f, {0.20f, 0.30f}, {0, 0.05f}, -1, false, 0, 0},
    {"MiddleTorso", {0, 1.05f}, 0.834f, {0.20f, 0.32f}, {0, 0.06f}, 0, false, -35, 40},
    {"UpperTorso", {0, 1.17f}, 1.296f, {0.22f, 0.34f}, {0, 0.06f}, 1, false, -35, 35},
    {"LeftArm", {0, 1.40f}, 0.168f, {0.09f, 0.34f}, {0, -0.125f}, 2, false, -170, 100},
    {"LeftForearm", {0, 1.15f}, 0.096f, {0.08f, 0.28f}, {0, -0.10f}, 3, false, -150, 15},
    {"LeftHand", {0, 0.95f}, 0.036f, {0.07f, 0.19f}, {0, -0.06f}, 4, false, -80, 70},
    {"RightArm", {0, 1.40f}, 0.168f, {0.09f, 0.34f}, {0, -0.125f}, 2, false, -170, 100},
    {"RightForearm", {0, 1.15f}, 0.096f, {0.08f, 0.28f}, {0, -0.10f}, 6, false, -150, 15},
    {"RightHand", {0, 0.95f}, 0.036f, {0.07f, 0.19f}, {0, -0.06f}, 7, false, -80, 70},
    {"Head", {0, 1.45f}, 0.486f, {0.11f, 0}, {0, 0.13f}, 2, false, -50, 40},
    {"LeftThigh", {0, 0.93f}, 0.600f, {0.14f, 0.46f}, {0, -0.16f}, 0, true, -30, 150},
    {"LeftCalf", {0, 0.50f}, 0.279f, {0.10f, 0.44f}, {0, -0.17f}, 10, false, -2, 150},
    {"LeftFoot", {0, 0.07f}, 0.087f, {0.26f, 0.06f}, {0.06f, -0.04f}, 11, false, -60, 70},
    {"RightThigh", {0, 0.93f}, 0.600f, {0.14f, 0.46f}, {0, -0.16f}, 0, true, -30, 150},
    {"RightCalf", {0, 0.50f}, 0.279f, {0.10f, 0.44f}, {0, -0.17f}, 13, false, -2, 150},
    {"RightFoot", {0, 0.07f}, 0.087f, {0.26f, 0.06f}, {0.06f, -0.04f}, 14, false, -60, 70},
};

struct Ragdoll {
    // Entry j is driven towards entry j of the crouch pose, so both must keep the same order.
    std::vector<HingeJoint2D*> hinges;  // in joint-type order
};

// Works in two passes, bodies and then hinges, because a hinge needs the transforms and
// rigidbodies of both its parts to exist.
Ragdoll MakeRagdoll(float x, const char* layer) {
    GameObject* root = GameObject::Create("Ragdoll");
    root->transform().SetLocalPosition({x, 0, 0});
    GameObject* bodies[16];
    for (int i = 0; i < 16; ++i) {
        const Part& p = Parts[i];
        GameObject* o = GameObject::Create(p.name);
        o->SetLayer(Layers::NameToLayer(layer));
        // Parts hang directly on the root, not on their parent part, so each origin in the table
        // is an offset from the root.
        o->transform().SetParent(&root->transform(), false);
        o->transform().SetLocalPosition({p.origin.x, p.origin.y, 0});
        auto* body = o->AddComponent<Rigidbody2D>();
        // A sleeping body is skipped by the solver, which would make quiet steps look cheaper than
        // they are in play.
        body->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
        if (i == 9) {
            auto* head = o->AddComponent<CircleCollider2D>();
            head->SetRadius(p.size.x);
            head->SetOffset(p.offset);
        } else if (i == 12 || i == 15) {
            auto* foot = o->AddComponent<BoxCollider2D>();
            foot->SetSize(p.size);
            foot->SetOffset(p.offset);
        } else {
            auto* capsule = o->AddComponent<CapsuleCollider2D>();
            capsule->SetSize(p.size);
            capsule->SetOffset(p.offset);
        }
        body->SetMass(p.mass);
        o->AddComponent<Relay>();
        bodies[i] = o;
    }
    // Hinge types 0..14: hips on the pelvis first, then the others on their distal part.
    const int order[15] = {10, 13, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 15};
    Ragdoll ragdoll;
    // Row 0 is left out of the order: it is the root, and its parent of -1 must never index
    // bodies.
    for (int i : order) {
        const Part& p = Parts[i];
        // For the left thigh (row 10, parent 0) the pelvis carries the hinge and the thigh is
        // connected; for the left calf (row 11, parent 10) the calf carries it and the thigh is
        // connected.
        GameObject* carrier = p.hingeOnParent ? bodies[p.parent] : bodies[i];
        GameObject* connected = p.hingeOnParent ? bodies[i] : bodies[p.parent];
        auto* hinge = carrier->AddComponent<HingeJoint2D>();
        // The joint sits at the part's own origin whichever body carries it, so that point is
        // converted to the carrier's space. A thigh at height 0.93 on a pelvis at 0.95 gives (0,
        // -0.02); a hinge on its own part gives (0, 0).
        const Vector3 anchor = carrier->transform().InverseTransformPoint(bodies[i]->transform().Position());
        hinge->SetAnchor({anchor.x, anchor.y});
        hinge->SetConnectedBody(connected->GetComponent<Rigidbody2D>());
        hinge->SetUseLimits(true);
        hinge->SetLimits({p.lower, p.upper});
        hinge->SetUseMotor(true);
        ragdoll.hinges.push_back(hinge);
    }
    return ragdoll;
}

// Ground boxes are centred one unit apart from x -75 to 74. No object here gets a rigidbody, so
// the course stays put.
void MakeCourse() {
    for (int i = 0; i < 150; ++i) {
        GameObject* ground = GameObject::Create("Ground");
        ground->SetLayer(Layers::NameToLayer("Ground"));
        ground->transform().SetLocalPosition({-75.0f + static_cast<float>(i), -0.5f, 0});
        ground->AddComponent<BoxCollider2D>();
    }
    for (int i = 0; i < 50; ++i) {
        GameObject* step = GameObject::Create("Stairs");
        step->SetLayer(Layers::NameToLayer("Stairs"));
        step->transform().SetLocalPosition({-60.0f + 2.5f * static_cast<float>(i), 0, 0});
        // Two treads, 0.3 high up to x 0.6 and 0.6 high beyond it. The inner corner at (0.6, 0.3)
        // makes the outline concave.
        step->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 0}, {1, 0.6f}, {0.6f, 0.6f}, {0.6f, 0.3f}, {0, 0.3f}});
    }
    // Objective areas and water along the course; both athletes stand in the one at 0.
    for (int i = 0; i < 20; ++i) {
        GameObject* area = GameObject::Create("Area");
        area->SetTag(i % 2 ? "Water" : "ObjectiveStart");
        // Area 10 lands at x 0 and, being 3.5 wide, spans -1.75 to 1.75, which covers the ragdolls
        // at -0.5 and 0.7. Neighbouring areas leave gaps of 4 units.
        area->transform().SetLocalPosition({-75.0f + 7.5f * static_cast<float>(i), 1, 0});
        auto* box = area->AddComponent<BoxCollider2D>();
        box->SetSize({3.5f, 2});
        box->SetIsTrigger(true);
    }
}

// Declared ahead of the world so that its set-up is silent too. Nothing restores the log when this
// goes out of scope.
struct Quiet {
    Quiet() { Log::SetQuiet(true); }
};

// Each iteration servos all thirty hinges and runs one fixed step. Single steps are also timed by
// hand, because the library's mean hides the spread that the median and 99th percentile show.
void StepTwoRagdollsOnACourse(benchmark::State& state) {
    Quiet quiet;
    test::World world;
    Time::SetFixedDeltaTime(1.0f / 60.0f);
    for (const char* layer : {"Player", "Player2"}) {
        const int l = Layers::NameToLayer(layer);
        // Parts of one ragdoll overlap at their joints, so each layer ignores itself. The pair of
        // different layers is not changed here.
        Physics2D::IgnoreLayerCollision(l, l);
    }
    MakeCourse();
    std::vector<Ragdoll> ragdolls = {MakeRagdoll(-0.5f, "Player"), MakeRagdoll(0.7f, "Player2")};
    PhysicsWorld& physics = *PhysicsWorld::Current();

    // Alternate between two poses so the bodies keep moving and touching.
    const float crouch[15] = {100, 100, 20, 10, -60, -30, 0, -60, -30, 0, 10, 120, 40, 120, 40};
    std::vector<double> micros;
    int step = 0;
    for (auto _ : state) {
        // Steps 0 to 44 aim at the straight pose, 45 to 89 at the crouch, then it repeats: 0.75 s
        // of simulated time each.
        const bool crouching = (step++ / 45) % 2 == 1;
        const auto start = std::chrono::steady_clock::now();
        for (auto& ragdoll : ragdolls)
            for (size_t j = 0; j < ragdoll.hinges.size(); ++j) {
                HingeJoint2D* hinge = ragdoll.hinges[j];
                const float target = crouching ? crouch[j] : 0.0f;
                // A proportional servo: the speed is 8 times the remaining angle, towards the
                // target, and falls to zero on reaching it. A knee at 20 with target 120 gets -8 *
                // (20 - 120) = 800.
                hinge->SetMotor({-8 * (hinge->JointAngle() - target), 120});
            }
        // The step is called directly rather than through the world's frame, so the flag is raised
        // and lowered by hand around it.
        Time::SetInFixedStep(true);
        physics.FixedStep();
        Time::SetInFixedStep(false);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    // With 6000 samples this reads index 3000, and the percentile below reads 5940. The fixed
    // iteration count also keeps the list from being empty.
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    // A snapshot after the last step, which falls in a crouch. Box2D counts pairs whose bounding
    // boxes overlap, touching or not.
    state.counters["contacts"] = physics.World().GetContactCount();
}
BENCHMARK(StepTwoRagdollsOnACourse)->Unit(benchmark::kMicrosecond)->Iterations(6000);

// Iterations alternate between delivering 100 contact ends and 100 begins; producing the events is
// kept out of the timing.
void DispatchHundredContactEvents(benchmark::State& state) {
    Quiet quiet;
    test::World world;
    Time::SetFixedDeltaTime(1.0f / 60.0f);
    // Without gravity the balls are not pulled further into the ground between iterations.
    Physics2D::SetGravity({0, 0});
    GameObject* ground = GameObject::Create("Ground");
    ground->transform().SetLocalPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider2D>()->SetSize({120, 1});
    ground->AddComponent<Relay>();
    std::vector<Rigidbody2D*> balls;
    for (int i = 0; i < 100; ++i) {
        GameObject* ball = GameObject::Create("Ball");
        // The ground's top is at y 0, so a ball of radius 0.1 centred at 0.095 overlaps it by
        // 0.005 and touches at once. Balls one unit apart cannot touch each other, which keeps it
        // to one contact per ball.
        ball->transform().SetLocalPosition({-50.0f + static_cast<float>(i), 0.095f, 0});
        auto* body = ball->AddComponent<Rigidbody2D>();
        ball->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
        ball->AddComponent<Relay>();
        balls.push_back(body);
    }
    PhysicsWorld& physics = *PhysicsWorld::Current();
    physics.FixedStep();  // the balls touch the ground

    bool touching = true;
    std::vector<double> micros;
    for (auto _ : state) {
        state.PauseTiming();
        // Switching the balls off holds 100 ends; on again, one step buffers 100 begins.
        for (Rigidbody2D* ball : balls) ball->SetSimulated(!touching);
        // Steps the Box2D world itself, leaving the buffered begins for the timed Dispatch below.
        if (!touching) physics.World().Step(1.0f / 60.0f, 1, 1);
        touching = !touching;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        physics.Contacts().Dispatch();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    // Ends and begins share one list, 1000 samples of each, so this is the median of the mix.
    state.counters["median_us"] = micros[micros.size() / 2];
    // Counts the ground's relay alone, not the balls'. With one contact point per ball, 100 begins
    // add 200 and 100 ends add 100.
    state.counters["seen"] = ground->GetComponent<Relay>()->seen;
}
BENCHMARK(DispatchHundredContactEvents)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
