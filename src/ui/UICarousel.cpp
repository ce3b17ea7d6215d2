/*
 * Keeps a current index into the item texts and the label that shows it. Arrow clicks go through
 * Step, which wraps the index, shows the item and raises the event, while SetCurrentIndex checks
 * the range and raises nothing. Both end in Show, which does no range check of its own.
 */
#include "ui/UICarousel.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "ui/ChildComponent.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"

namespace game {

void UICarousel::Describe(engine::Fields& f) { f("_items", _items); }
ENGINE_REGISTER_COMPONENT(UICarousel);

void UICarousel::Start() {
    // Each failed lookup logs its own error and leaves its reference empty, so the remaining parts
    // still work.
    _leftButton = ChildComponent<engine::Button>(gameObject(), "UICarousel", "ButtonLeft");
    _rightButton = ChildComponent<engine::Button>(gameObject(), "UICarousel", "ButtonRight");
    _label = ChildComponent<engine::Text>(gameObject(), "UICarousel", "Label");
    if (_leftButton) _leftButton->OnClick().Add(this, &UICarousel::PreviousItem);
    if (_rightButton) _rightButton->OnClick().Add(this, &UICarousel::NextItem);
    if (_items.empty()) engine::Log::Error("UICarousel '" + gameObject().Name() + "' has no items");
}

void UICarousel::Show(int index) {
    _currentIndex = index;
    if (_label) _label->SetText(_items[static_cast<size_t>(index)]);
}

void UICarousel::SetCurrentIndex(int index) {
    if (index < 0 || index >= static_cast<int>(_items.size())) {
        engine::Log::Error("UICarousel '" + gameObject().Name() + "': no item " + std::to_string(index) + " of " +
                           std::to_string(_items.size()));
        return;
    }
    Show(index);
}

void UICarousel::Step(int by) {
    const int count = static_cast<int>(_items.size());
    if (count == 0) return;
    // A C++ remainder can be negative, hence the added count: with 4 items, a step of -1 from 0
    // gives (-1 + 4) % 4 = 3, and +1 from 3 gives 0.
    Show(((_currentIndex + by) % count + count) % count);
    // Raised after Show, so CurrentIndex already agrees; with a single item it is raised although
    // the index stays 0.
    OnCarouselChanged.Invoke(_currentIndex);
}

void UICarousel::PreviousItem() { Step(-1); }
void UICarousel::NextItem() { Step(1); }

}  // namespace game
