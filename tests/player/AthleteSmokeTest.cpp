#include "player/TestCourse.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

using game::PlayerState;
using game::test::TestCourse;

namespace {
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
                if (l < l0) continue;
                TestCourse course;
                course.player().SetFreestyle(true);
                course.player().SetAdvanced(true);
                course.StartAt(TestCourse::FlatX);
                int frames[4] = {0, j, b, l};
                int f = 0;
                std::vector<int> presses(frames, frames + 4);
                if (second) presses.insert(presses.begin() + 3, second + b);
                size_t next = 0;
                for (; f < 260; ++f) {
                    if (next < presses.size() && f == presses[next]) {
                        course.player().SetControllerAction(true);
                        course.player().Action();
                        ++next;
                    }
                    course.Step();
                    course.player().SetControllerAction(false);
                }
                auto& r = course.reports();
                printf("J%d B%d L%d: landed %d state %s paid %d foot %.1f\n", j, b, l,
                       r.landings.empty() ? -1 : static_cast<int>(r.landings.front()),
                       game::test::StateName(course.player().State()).c_str(), r.LastPaidTrick(), course.FootAngle());
            }
    printf("%.1f ms\n", std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}
