/*
 * Builds a full-screen panel from GUI objects and takes it down again. Show creates a root canvas
 * with one backdrop that carries the image, the panel component and the button, puts the text
 * lines on it and selects it. Close returns the selection and destroys the whole tree from the
 * root.
 */
#include "platform/games/GamesServicePanel.h"

#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"

namespace engine {

namespace {
constexpr float Width = 900;
constexpr float LineHeight = 44;

// A text of one line, its top `top` units below the top of the panel.
void AddLine(GameObject& panel, const std::string& text, float top, float size, Color color) {
    GameObject* line = GameObject::Create("Line");
    line->transform().SetParent(&panel.transform(), false);
    RectTransform& rect = RectTransform::Require(*line);
    rect.SetAnchorMin({0.5f, 1});
    rect.SetAnchorMax({0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({Width, LineHeight});
    rect.SetAnchoredPosition({0, -top});
    Text* label = line->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    // Keeps the text from catching the pointer, so a click on it reaches the backdrop's button.
    label->SetRaycastTarget(false);
}
}  // namespace

GamesServicePanel* GamesServicePanel::Show(const std::string& title, const std::vector<std::string>& lines) {
    Ref<GameObject> selection = EventSystem::Current() ? EventSystem::Current()->CurrentSelectedGameObject() : nullptr;
    if (auto* open = GameObject::FindObjectOfType<GamesServicePanel>()) {
        // The open panel's backdrop is normally the current selection and is about to be
        // destroyed, so the selection saved before it is carried over.
        selection = open->_previousSelection;
        open->Close();
    }

    GameObject* root = GameObject::Create("GamesServicePanel");
    root->AddComponent<Canvas>()->SetSortingOrder(1000);
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1280, 720});
    scaler->SetMatchWidthOrHeight(0.5f);

    GameObject* backdrop = GameObject::Create("Backdrop");
    backdrop->transform().SetParent(&root->transform(), false);
    RectTransform& rect = RectTransform::Require(*backdrop);
    // Anchors at opposite corners with zero offsets stretch the backdrop over the whole canvas.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    backdrop->AddComponent<Image>()->SetColor({0.04f, 0.05f, 0.08f, 0.9f});
    auto* panel = backdrop->AddComponent<GamesServicePanel>();
    panel->_previousSelection = selection;
    // The raw pointer relies on panel and button sharing one game object.
    backdrop->AddComponent<Button>()->OnClick().AddListener([panel] { panel->Close(); });

    const Color light{0.909f, 0.894f, 0.855f, 1}, dim{0.6f, 0.6f, 0.62f, 1};
    AddLine(*backdrop, title, 60, 40, light);
    float top = 140;
    // Three lines sit at 140, 184 and 228, which leaves top at 272 and the closing hint at 302.
    for (const std::string& line : lines) {
        AddLine(*backdrop, line, top, 28, light);
        top += LineHeight;
    }
    AddLine(*backdrop, "Click, or press Back, to close", top + 30, 22, dim);

    if (EventSystem::Current()) EventSystem::Current()->SetSelectedGameObject(backdrop);
    return panel;
}

void GamesServicePanel::Close() {
    EventSystem* events = EventSystem::Current();
    // If the selection has moved elsewhere meanwhile, it is left there.
    if (events && events->CurrentSelectedGameObject() == &gameObject()) events->SetSelectedGameObject(_previousSelection.Get());
    GameObject::Destroy(&transform().Root()->gameObject());
}

}  // namespace engine
