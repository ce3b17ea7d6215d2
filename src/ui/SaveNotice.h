#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>

namespace engine {
class Text;
}

namespace game {

// The line that tells the player that progress cannot be saved, and why, on the Text of its
// object; empty while saving works. It follows SaveStatus, redrawn only when that changes.
class SaveNotice final : public engine::Component {
protected:
    void Awake() override;
    void Update() override;

private:
    void Show();

    engine::Ref<engine::Text> _text;
    std::uint32_t _shownChanges = 0;  // SaveStatus::Changes() when last shown
};

}  // namespace game
