#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "services/KeyNames.h"
#include "services/ServiceInstance.h"

#include <memory>
#include <string>

namespace game {

// The single settings object: haptics and collisions switches, experience and player
// level (all stored), the light interface colour, the portrait query and the names of the
// controls of the device in use: the keys of the input map while the keyboard is used, else a
// connected gamepad's buttons, else the on-screen controls. Created on first use; survives scene loads.
class GameSettings final : public engine::Component {
public:
    static constexpr const char* HapticsKey = "Haptics";
    static constexpr const char* CollisionsKey = "Collisions";
    static constexpr const char* PlayerSkinValueKey = "PlayerSkinValue";
    static constexpr const char* PlayerThemeValueKey = "PlayerThemeValue";
    static constexpr const char* PlayerArmsIndexKey = "PlayerArmsIndex";
    static constexpr const char* PlayerTorsoIndexKey = "PlayerTorsoIndex";
    static constexpr const char* PlayerShoesIndexKey = "PlayerShoesIndex";
    static constexpr const char* PlayerExperienceKey = "PlayerExperience";
    static constexpr const char* PlayerLevelKey = "PlayerLevel";
    static constexpr int PlayerExperienceMax = 25000;
    static constexpr int PlayerLevelMax = 2;

    // The registered instance, or a new "GameSettings" object with one.
    static GameSettings* Instance();
    static const engine::Color& LightColor() { return _lightColor; }

    int PlayerLevel() const { return _playerLevel; }
    void SetPlayerLevel(int level);
    bool HapticsEnabled() const { return _hapticsEnabled; }
    void SetHapticsEnabled(bool enabled);
    bool CollisionsEnabled() const { return _collisionsEnabled; }
    void SetCollisionsEnabled(bool enabled);
    int PlayerExperience() const { return _playerExperience; }

    // Adds experience; true when the player level rose.
    bool AddExperience(int experience);
    // Progress toward the next level, 0 to 100.
    float GetPxperiencePercent() const;

    static bool IsPortrait();
    // Whether menus show their selection and answer navigation as with a gamepad: a gamepad is
    // current, or the keyboard is used as one (a navigation key was pressed since the last mouse
    // click or touch). Touch and mouse alone select nothing.
    static bool IsNavigatingLikeAGamepad();

    // The keyboard counts as in use while it was used after every connected gamepad and
    // touchscreen: from the start on a machine with neither.
    static bool IsKeyboardInUse();

    std::string GetActionButtonName() const;
    std::string GetMoveButtonName() const;
    std::string GetBackflip1ButtonName() const;
    std::string GetBackflip2ButtonName() const;
    std::string GetSprintButtonName() const;
    std::string GetBackpackButtonName() const;
    std::string GetResetButtonName() const;
    std::string GetLunarGravityButtonName() const;
    std::string GetSlomoButtonName() const;
    std::string GetCameraButtonName() const;
    std::string GetClimbButtonName() const;
    std::string GetDownButtonName() const;
    std::string GetRightButtonName() const;
    std::string GetSetSpawnButtonName() const;
    std::string GetRespawnButtonName() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static ServiceInstance<GameSettings> _instance;
    static engine::Color _lightColor;
    int _playerExperience = 0;
    int _playerLevel = 1;
    bool _hapticsEnabled = true;
    bool _collisionsEnabled = true;
    std::unique_ptr<KeyNames> _keyNames;
};

}  // namespace game
