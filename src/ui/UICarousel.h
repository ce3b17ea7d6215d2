#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// Steps through a fixed list of item texts with its children "ButtonLeft" and "ButtonRight",
// wrapping around at both ends, and shows the item on its child "Label". The label keeps the
// scene's text until an index is written or an arrow pressed.
class UICarousel final : public engine::Component {
public:
    // The new index after an arrow press.
    engine::Event<int> OnCarouselChanged;

    int CurrentIndex() const { return _currentIndex; }
    int ItemCount() const { return static_cast<int>(_items.size()); }
    // Shows that item; raises nothing. An index outside the items is refused with a log line.
    void SetCurrentIndex(int index);
    void PreviousItem();
    void NextItem();

    void Describe(engine::Fields& f) override;

protected:
    void Start() override;

private:
    void Show(int index);
    void Step(int by);

    std::vector<std::string> _items;
    int _currentIndex = 0;
    engine::Ref<engine::Button> _leftButton;
    engine::Ref<engine::Button> _rightButton;
    engine::Ref<engine::Text> _label;
};

}  // namespace game
