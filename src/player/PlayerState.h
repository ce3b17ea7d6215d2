#pragma once

namespace game {

// The athlete's states. Those marked "never entered" keep their values for the
// numbering; nothing requests them.
enum class PlayerState : int {
    None = 0,
    Stand = 1,
    Walk = 2,
    Run = 3,
    Jump = 4,  // never entered
    Fall = 5,
    FallImpact = 6,
    FallStand = 7,     // never entered
    Leader = 8,        // never entered
    LeaderPullUp = 9,  // never entered
    Teleport = 10,     // never entered
    ClimbCrouch = 11,
    ClimbJump = 12,
    ClimbHang = 13,  // never entered
    ClimbPull = 14,
    ClimbLand = 15,   // never entered
    EnterWater = 16,  // never entered
    SwimStill = 17,
    Swim = 18,
    ExitWater = 19,
    BackflipStand = 20,
    BackflipChair = 21,
    BackflipJump = 22,
    Backflip1 = 23,
    Backflip2 = 24,
    BackflipLanding = 25,
    Ragdoll = 26,
    FrontflipJump = 27,
    Frontflip = 28,
    FrontBackflip1 = 29,
    FrontBackflip2 = 30,
    FrontflipLanding = 31,
    PushUp = 32,  // never entered
    ResetAtLastObjectiveNormalWait = 33,
    ResetAtLastObjectiveNormal = 34,
};

}  // namespace game
