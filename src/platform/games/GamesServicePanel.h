#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/gui/EventHandlers.h"

#include <string>
#include <vector>

namespace engine {

// The local games service's screen: a title and lines of text on a dimmed backdrop above
// the game. A click, Submit or Cancel closes it and gives the selection back.
class GamesServicePanel final : public Component, public ICancelHandler {
public:
    // Replaces a panel that is open.
    static GamesServicePanel* Show(const std::string& title, const std::vector<std::string>& lines);

    void Close();
    void OnCancel() override { Close(); }

private:
    Ref<GameObject> _previousSelection;
};

}  // namespace engine
