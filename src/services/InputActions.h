#pragma once

#include "platform/input/InputActionAsset.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace game {

// The game's input action map: the sets "Player" and "UI" built from the action text
// compiled into the game. Every owner (a scene controller, a slider) builds its own
// instance, so enabling one owner's actions never touches another's. Built disabled.
class InputActions {
public:
    // The action sets, in stored order.
    enum class PlayerAction {
        Move, MoveKeyboard, MoveKeyboardP2, Action, ActionP2, Run, RunP2, Backflip1, Backflip1P2, Backflip2,
        Backflip2P2, Reset, ResetP2, Location, LocationP2, ToggleCamera, LowGravity, SloMo, Back, Click, ZoomIn,
        ZoomOut, Count
    };
    enum class UIAction {
        Navigate, Submit, Cancel, Point, Click, RightClick, MiddleClick, ScrollWheel, TrackedDevicePosition,
        TrackedDeviceOrientation, Menu, Count
    };

    // Typed access to the "Player" set.
    class PlayerActions {
    public:
        explicit PlayerActions(const InputActions& wrapper) : _wrapper(&wrapper) {}
        engine::InputAction& Move() const { return Get(PlayerAction::Move); }
        engine::InputAction& MoveKeyboard() const { return Get(PlayerAction::MoveKeyboard); }
        engine::InputAction& MoveKeyboardP2() const { return Get(PlayerAction::MoveKeyboardP2); }
        engine::InputAction& Action() const { return Get(PlayerAction::Action); }
        engine::InputAction& ActionP2() const { return Get(PlayerAction::ActionP2); }
        engine::InputAction& Run() const { return Get(PlayerAction::Run); }
        engine::InputAction& RunP2() const { return Get(PlayerAction::RunP2); }
        engine::InputAction& Backflip1() const { return Get(PlayerAction::Backflip1); }
        engine::InputAction& Backflip1P2() const { return Get(PlayerAction::Backflip1P2); }
        engine::InputAction& Backflip2() const { return Get(PlayerAction::Backflip2); }
        engine::InputAction& Backflip2P2() const { return Get(PlayerAction::Backflip2P2); }
        engine::InputAction& Reset() const { return Get(PlayerAction::Reset); }
        engine::InputAction& ResetP2() const { return Get(PlayerAction::ResetP2); }
        engine::InputAction& Location() const { return Get(PlayerAction::Location); }
        engine::InputAction& LocationP2() const { return Get(PlayerAction::LocationP2); }
        engine::InputAction& ToggleCamera() const { return Get(PlayerAction::ToggleCamera); }
        engine::InputAction& LowGravity() const { return Get(PlayerAction::LowGravity); }
        engine::InputAction& SloMo() const { return Get(PlayerAction::SloMo); }
        engine::InputAction& Back() const { return Get(PlayerAction::Back); }
        engine::InputAction& Click() const { return Get(PlayerAction::Click); }
        engine::InputAction& ZoomIn() const { return Get(PlayerAction::ZoomIn); }
        engine::InputAction& ZoomOut() const { return Get(PlayerAction::ZoomOut); }
        engine::InputAction& Get(PlayerAction action) const;
        // The whole set.
        void Enable() const;
        void Disable() const;

    private:
        const InputActions* _wrapper;
    };

    // Typed access to the "UI" set.
    class UIActions {
    public:
        explicit UIActions(const InputActions& wrapper) : _wrapper(&wrapper) {}
        engine::InputAction& Navigate() const { return Get(UIAction::Navigate); }
        engine::InputAction& Submit() const { return Get(UIAction::Submit); }
        engine::InputAction& Cancel() const { return Get(UIAction::Cancel); }
        engine::InputAction& Point() const { return Get(UIAction::Point); }
        engine::InputAction& Click() const { return Get(UIAction::Click); }
        engine::InputAction& RightClick() const { return Get(UIAction::RightClick); }
        engine::InputAction& MiddleClick() const { return Get(UIAction::MiddleClick); }
        engine::InputAction& ScrollWheel() const { return Get(UIAction::ScrollWheel); }
        engine::InputAction& TrackedDevicePosition() const { return Get(UIAction::TrackedDevicePosition); }
        engine::InputAction& TrackedDeviceOrientation() const { return Get(UIAction::TrackedDeviceOrientation); }
        engine::InputAction& Menu() const { return Get(UIAction::Menu); }
        engine::InputAction& Get(UIAction action) const;
        // The whole set.
        void Enable() const;
        void Disable() const;

    private:
        const InputActions* _wrapper;
    };

    // Builds the asset, then looks up "Player" and each of its actions, then "UI" and each
    // of its actions; a missing name throws std::out_of_range.
    InputActions();
    InputActions(const InputActions&) = delete;
    InputActions& operator=(const InputActions&) = delete;

    // The action text built into the game.
    static std::string_view Text();

    // The built action asset; std::logic_error once disposed.
    engine::InputActionAsset& asset() const;
    PlayerActions Player() const { return PlayerActions(*this); }
    UIActions UI() const { return UIActions(*this); }

    // Every action of both sets.
    void Enable();
    void Disable();

    // Every action of the asset, "Player" then "UI" (empty once disposed).
    std::vector<engine::InputAction*>::const_iterator begin() const { return _actions.begin(); }
    std::vector<engine::InputAction*>::const_iterator end() const { return _actions.end(); }
    // Destroys the asset; the sets and actions may not be used afterwards.
    void Dispose();

private:
    std::unique_ptr<engine::InputActionAsset> _asset;
    engine::InputActionMap* _player = nullptr;
    std::array<engine::InputAction*, static_cast<size_t>(PlayerAction::Count)> _playerActions{};
    engine::InputActionMap* _ui = nullptr;
    std::array<engine::InputAction*, static_cast<size_t>(UIAction::Count)> _uiActions{};
    std::vector<engine::InputAction*> _actions;
};

}  // namespace game
