#include "home/Home.h"

// Character customisation, camera and menu glides, orientation: to be filled in.

namespace game {

std::span<const MessageBinding<Home>> Home::CharacterMessages() { return {}; }

void Home::OnCharacterClicked() {}
void Home::OnCharacterMenuBackClicked() {}
void Home::ShowCharacterPanel() {}
void Home::HideCharacterPanel() {}
void Home::RefreshModel() {}
void Home::OnCharacterSkinKnobClolorUpdate(float) {}
void Home::OnCharacterSkinChanged(float) {}
void Home::OnCharacterThemeKnobClolorUpdate(float) {}
void Home::OnCharacterThemeChanged(float) {}
void Home::OnFaceCarouselChanged(int) {}
void Home::OnArmsCarouselChanged(int) {}
void Home::OnTorsoCarouselChanged(int) {}
void Home::OnShoesCarouselChanged(int) {}
void Home::MoveCameraToDefault() {}
void Home::HandleOrientationChange(engine::ScreenOrientation) {}

}  // namespace game
