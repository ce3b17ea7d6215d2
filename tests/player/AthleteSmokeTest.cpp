/*
 * Plays timed button presses against the athlete on a TestCourse and prints the outcome; nothing
 * is asserted, so a run yields numbers to read rather than a verdict. Env lets environment
 * variables replace many of the timings without a rebuild. The usual path is to configure the
 * player, place it with StartAt, press and step frame by frame, then read the course's reports and
 * the player's state. The sweeps build a new course for each combination, so no landing or report
 * carries over from one printed line to the next.
 */
#include "player/TestCourse.h"

#include <gtest/gtest.h>

#include <chrono>
#include "platform/core/Time.h"
#include <cstdlib>

using game::PlayerState;
using game::test::TestCourse;

namespace {
// The fallback applies only when the variable is unset. Text that is empty or not a number goes
// through atoi and gives 0, which matters for S: the sweep loops add it on each round and need it
// positive to end.
int Env(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v ? std::atoi(v) : fallback;
}
}  // namespace

TEST(AthleteExplore, BackflipSweep) {
    const int j0 = Env("J0", 30), j1 = Env("J1", 30), b0 = Env("B0", 40), b1 = Env("B1", 60), l0 = Env("L0", 50), l1 = Env("L1", 100);
    const int step = Env("S", 5);
    const int second = Env("SECOND", 0);
    auto start = std::chrono::steady_clock::now();
    for (int j = j0; j <= j1; j += step)
        for (int b = b0; b <= b1; b += step)
            for (int l = b + 5; l <= l1; l += step) {
                // The loop starts at b + 5 to keep the last press after the third, so the lower
                // bound L0 is applied here instead. With the defaults and b = 40, l = 45 is
                // skipped and 50 is the first one played.
                if (l < l0) continue;
                TestCourse course;
                course.player().SetFreestyle(true);
                course.player().SetAdvanced(true);
                course.StartAt(TestCourse::FlatX);
                if (second) {
                    course.player().SetPlayerLevel(2);
                    course.player().NextSecondBackflip();
                }
                // Frames are counted from the start of the loop below: with j 30, b 40 and l 50
                // the presses fall on frames 0, 30, 40 and 50.
                int frames[4] = {0, j, b, l};
                int f = 0;
                std::vector<int> presses(frames, frames + 4);
                // SECOND is both a switch and a delay: 5 with b = 40 adds a press at frame 45,
                // placed before the one at l.
                if (second) presses.insert(presses.begin() + 3, second + b);
                size_t next = 0;
                for (; f < 260; ++f) {
                    // Only the next pending press is compared, one per frame, so the list must
                    // strictly ascend; an entry that is not later than its predecessor would never
                    // match and would block those after it.
                    if (next < presses.size() && f == presses[next]) {
                        course.player().SetControllerAction(true);
                        course.player().Action();
                        ++next;
                    }
                    course.Step();
                    // Releasing after each step makes a press last exactly one frame; on frames
                    // without a press this changes nothing.
                    course.player().SetControllerAction(false);
                }
                auto& r = course.reports();
                // The landing shown is the first one reported, with -1 standing for none within
                // the 260 frames.
                printf("J%d B%d L%d: landed %d state %s paid %d foot %.1f\n", j, b, l,
                       r.landings.empty() ? -1 : static_cast<int>(r.landings.front()),
                       game::test::StateName(course.player().State()).c_str(), r.LastPaidTrick(), course.FootAngle());
            }
    printf("%.1f ms\n", std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

TEST(AthleteExplore, FrontflipSweep) {
    const int a0 = Env("A0", 5), a1 = Env("A1", 40), l1 = Env("L1", 90), step = Env("S", 5);
    const bool run = Env("RUN", 1);
    for (int a = a0; a <= a1; a += step)
        for (int l = a + step; l <= l1; l += step) {
            TestCourse course;
            course.player().SetFreestyle(true);
            course.player().SetAdvanced(true);
            course.StartAt(TestCourse::FlatX);
            course.player().SetToggleRun(run);
            course.player().SetControllerRight(true);
            course.player().MoveRight();
            // The run-up gets 40 frames before the position is noted, so dx covers the distance
            // from just before the first press to the end of the 200 frames.
            course.Step(40);
            const float x0 = course.player().X();
            course.player().SetControllerRight(false);
            course.player().StopMoving();
            int f = 0;
            std::vector<int> presses{0, a, l};
            size_t next = 0;
            std::string trace;
            for (; f < 200; ++f) {
                if (next < presses.size() && f == presses[next]) {
                    course.player().SetControllerAction(true);
                    course.player().Action();
                    ++next;
                }
                course.Step();
                course.player().SetControllerAction(false);
                // Samples the state once, after the third step following the second press: with a
                // = 10 that is the end of frame 12. It shows which move the press led to, which
                // the final state no longer tells.
                if (f == a + 2) trace += game::test::StateName(course.player().State());
            }
            auto& r = course.reports();
            printf("A%d L%d: %s landed %d state %s paid %d foot %.1f dx %.2f\n", a, l, trace.c_str(),
                   r.landings.empty() ? -1 : static_cast<int>(r.landings.front()),
                   game::test::StateName(course.player().State()).c_str(), r.LastPaidTrick(), course.FootAngle(),
                   course.player().X() - x0);
        }
}

TEST(AthleteExplore, ChainSweep) {
    const int a0 = Env("A0", 5), a1 = Env("A1", 40), l1 = Env("L1", 90), step = Env("S", 5);
    const int run = Env("RUN", 0);
    for (int a = a0; a <= a1; a += step)
        for (int l = a + step; l <= l1; l += step) {
            TestCourse course;
            course.player().SetFreestyle(true);
            course.player().SetAdvanced(true);
            course.StartAt(TestCourse::FlatX);
            course.player().SetToggleRun(run);
            course.PressActionAt({0, 30, 50}, 18);  // Chair, jump, flip; the landing press at frame 68
            // Right and the button are held before the landing and stay held until the chained
            // jump starts or 80 frames pass; both are then released so that the presses at a and l
            // are separate ones.
            course.player().SetControllerRight(true);
            course.player().SetControllerAction(true);
            course.player().Action();
            const bool chained = course.StepUntil([&] { return course.player().State() == PlayerState::FrontflipJump; }, 80);
            course.player().SetControllerRight(false);
            course.player().SetControllerAction(false);
            // These frames count from here, not from the first take-off, so a is the delay after
            // the chained jump began.
            course.PressActionAt({a, l}, 150);
            auto& r = course.reports();
            printf("A%d L%d: chained %d combos %d landed %zu/%d state %s paid %d x? total %d foot %.1f\n", a, l, chained, r.combos,
                   r.landings.size(), r.landings.empty() ? -1 : static_cast<int>(r.landings.back()),
                   game::test::StateName(course.player().State()).c_str(), r.LastPaidTrick(),
                   r.totals.empty() ? -1 : r.totals.back(), course.FootAngle());
        }
}

TEST(AthleteExplore, Course) {
    TestCourse course;
    auto& p = course.player();
    // Steps before printing, so f0 is the state after one frame. With 120 frames and every = 6 it
    // prints 20 lines; every must not be 0, as it is a divisor.
    auto log = [&](const char* what, int frames, int every) {
        for (int i = 0; i < frames; ++i) {
            course.Step();
            if (i % every == 0)
                printf("%s f%d %s anim %d pos %.2f %.2f\n", what, i, game::test::StateName(p.State()).c_str(), p.Animating(), p.X(), p.Y());
        }
    };
    course.StartAt(TestCourse::BelowLedgeX);
    // The jump itself happens inside this argument, so dropping the print would also drop the move
    // that the climb log follows.
    printf("jump and hang: %d\n", p.JumpAndHang());
    log("climb", 120, 6);
    course.StartAt(14);
    p.SetControllerRight(true);
    // Each round renews the move and runs 10 frames, of which only the first is printed: 150
    // frames, 15 lines.
    for (int i = 0; i < 15; ++i) { p.MoveRight(); log("pool", 10, 10); }
    p.SetControllerRight(false);
    p.StopMoving();
    log("pool", 30, 10);
    p.Action();
    log("pool", 60, 10);
    course.StartAt(TestCourse::TrampolineX - 2);
    p.SetControllerRight(true);
    p.MoveRight();
    log("tramp", 40, 10);
    p.Action();
    log("tramp", 100, 5);
    course.StartAt(TestCourse::ElevatorX - 3);
    p.SetControllerRight(true);
    p.MoveRight();
    log("elev", 60, 10);
    p.SetControllerRight(false);
    p.StopMoving();
    p.SetControllerUp(true);
    log("elev", 120, 10);
}

TEST(AthleteExplore, Objective) {
    const int a = Env("A", 14), l = Env("L", 44);
    // Env reads whole numbers only, so the take-off position is given in tenths: 510 means x =
    // 51.0.
    const float takeOff = Env("X", 510) / 10.0f;
    TestCourse course;
    auto& p = course.player();
    // Freestyle is not switched on here, unlike in the sweeps, because free play keeps objectives
    // out of the way.
    p.SetAdvanced(true);
    course.StartAt(TestCourse::ObjectiveX - 3);
    p.SetToggleRun(true);
    p.SetControllerRight(true);
    p.MoveRight();
    // The result is ignored: if the athlete has not reached takeOff after 200 frames, the presses
    // are played from wherever it is.
    course.StepUntil([&] { return p.X() >= takeOff; }, 200);
    p.SetControllerRight(false);
    p.StopMoving();
    course.PressActionAt({0, a, l}, 150);
    auto& r = course.reports();
    printf("entered %zu objective reports %zu completed %zu landed %d total %d paid %d state %s x %.2f\n", r.entered.size(),
           r.objectives.size(), r.completed.size(), r.landings.empty() ? -1 : (int)r.landings.back(),
           r.totals.empty() ? -1 : r.totals.back(), r.LastPaidTrick(), game::test::StateName(p.State()).c_str(), p.X());
    for (auto& c : r.calls) printf("%s ", c.c_str());
    printf("\n");
}

TEST(AthleteExplore, Trampoline) {
    TestCourse course;
    auto& p = course.player();
    p.SetFreestyle(true);
    p.SetAdvanced(true);
    course.StartAt(TestCourse::TrampolineX);
    float top = 0;
    p.Action();
    for (int i = 0; i < 40; ++i) {
        course.Step();
        top = std::max(top, p.Y());
    }
    printf("trampoline jump top %.2f state %s\n", top, game::test::StateName(p.State()).c_str());
    course.StartAt(TestCourse::FlatX);
    p.SetControllerRight(true);
    p.MoveRight();
    course.Step(20);
    p.Action();
    // Reset so that the walking jump's peak is not hidden by the higher of the two jumps.
    top = 0;
    for (int i = 0; i < 40; ++i) {
        course.Step();
        top = std::max(top, p.Y());
    }
    printf("walk jump top %.2f\n", top);
}

#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
namespace {
struct Hit {
    std::string part;
    float speed;
    int frame;
};
// Shared by all recorders, since each sits on its own body part and the test wants one list in
// order of impact. It outlives a test, so a user must clear it first.
std::vector<Hit> hits;
class HitRecorder final : public engine::Component {
public:
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        hits.push_back({gameObject().Name(), c.relativeVelocity.Magnitude(), engine::Time::FrameCount()});
    }
};
}  // namespace

TEST(AthleteExplore, HandHit) {
    const int j = Env("J", 30), b = Env("B", 50), l = Env("L", 0);
    TestCourse course;
    auto& p = course.player();
    p.SetAdvanced(true);
    course.StartAt(TestCourse::FlatX);
    // Collisions are recorded per body, so each rigidbody under the player gets its own recorder
    // and the hit carries that part's name.
    for (auto* body : p.GetComponentsInChildren<engine::Rigidbody2D>()) body->gameObject().AddComponent<HitRecorder>();
    hits.clear();
    if (Env("FRONT", 0)) {
        p.SetToggleRun(true);
        p.SetControllerRight(true);
        p.MoveRight();
        course.Step(40);
        p.SetControllerRight(false);
        // Drops the contacts made while running up, leaving only those from the presses onward.
        hits.clear();
        course.PressActionAt({0, j, b}, 150);
    } else if (l) course.PressActionAt({0, j, b, l}, 120);
    else course.PressActionAt({0, j, b}, 150);
    for (auto& h : hits) printf("%s %.2f f%d\n", h.part.c_str(), h.speed, h.frame);
    printf("state %s lives %d landed %zu\n", game::test::StateName(p.State()).c_str(), p.Lives(), course.reports().landings.size());
}

TEST(AthleteExplore, FirstFrames) {
    TestCourse course;
    auto& p = course.player();
    for (int i = 0; i < 8; ++i) {
        // Printed before stepping, so f0 shows the athlete as the course's constructor left it.
        printf("f%d %s pos %.3f %.3f t %.3f\n", i, game::test::StateName(p.State()).c_str(), p.X(), p.Y(), engine::Time::TimeSinceStart());
        course.Step();
    }
}
