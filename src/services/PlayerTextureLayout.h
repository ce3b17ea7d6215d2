#pragma once

#include "platform/core/Rect.h"

#include <array>

namespace game {

// The athlete's body parts, as the ragdoll names them.
enum class BodyPart {
    Head,
    UpperTorso,
    MiddleTorso,
    LowerTorso,
    UpperArmLeft,
    UpperArmRight,
    ForearmLeft,
    ForearmRight,
    HandLeft,
    HandRight,
    ThighLeft,
    ThighRight,
    CalfLeft,
    CalfRight,
    FootLeft,
    FootRight,
};
inline constexpr int BodyPartCount = 16;

// Where each body part is painted in the athlete's 512 x 512 texture, in pixels from the
// lower-left corner. A part's quad shows its rectangle upright: the rectangle's lower edge
// is the part's far end (chin, waist, elbow, wrist, fingertips, knee, ankle, sole) and its
// upper edge the end toward the body (crown of the head, neck, shoulder, hip); the athlete
// faces +x (the face, toes and thumbs are on the right). Left parts are the far side.
//
// The skin base covers x 0 to 272 (head, torso, arms, hands); the clothes base covers
// x 272 to 512 (trousers from the waist down, and the shoes' room at the top right).
// Layers are painted at the places below; each layer image is sized to cover its parts.
struct PlayerTextureLayout {
    static constexpr int Size = 512;

    static constexpr engine::Rect Rects[BodyPartCount] = {
        {0, 0, 128, 116},     // Head
        {0, 119, 128, 120},   // UpperTorso
        {0, 243, 128, 96},    // MiddleTorso
        {280, 8, 128, 96},    // LowerTorso
        {133, 0, 60, 186},    // UpperArmLeft
        {199, 0, 60, 186},    // UpperArmRight
        {137, 191, 60, 144},  // ForearmLeft
        {137, 339, 60, 144},  // ForearmRight
        {10, 432, 56, 64},    // HandLeft
        {73, 433, 56, 64},    // HandRight
        {280, 112, 72, 168},  // ThighLeft
        {360, 112, 72, 168},  // ThighRight
        {284, 288, 64, 164},  // CalfLeft
        {364, 288, 64, 164},  // CalfRight
        {387, 462, 60, 44},   // FootLeft
        {449, 462, 60, 44},   // FootRight
    };

    static constexpr engine::Rect PixelRect(BodyPart part) { return Rects[static_cast<int>(part)]; }
    // The same in texture coordinates (0..1).
    static constexpr engine::Rect UVRect(BodyPart part) {
        const engine::Rect r = PixelRect(part);
        return {r.x / Size, r.y / Size, r.width / Size, r.height / Size};
    }

    struct Place {
        int x, y;
    };
    // Lower-left corners of the layers in the texture.
    static constexpr Place HeadPlace{0, 0};                  // faces: the head
    static constexpr Place UpperTorsoPlace{0, 119};          // shirt: upper and middle torso
    static constexpr Place ArmPlace{133, 0};                 // sleeves and arm tattoos: both upper arms
    static constexpr std::array<Place, 2> ForearmPlaces{{{137, 191}, {137, 339}}};  // one forearm each
    static constexpr std::array<Place, 2> HandPlaces{{{10, 432}, {73, 433}}};       // one hand each
    static constexpr Place ShoePlace{385, 460};              // both feet

    // Layer image sizes that cover their parts.
    static constexpr int SkinWidth = 272, ClothesWidth = 240;
    static constexpr int HeadWidth = 128, HeadHeight = 116;
    static constexpr int UpperTorsoWidth = 128, UpperTorsoHeight = 220;
    static constexpr int ArmWidth = 126, ArmHeight = 186;
    static constexpr int ForearmWidth = 60, ForearmHeight = 144;
    static constexpr int HandWidth = 56, HandHeight = 64;
    // The shoe layers reach 1 pixel past the right edge and 4 past the top; that much is clipped.
    static constexpr int ShoeWidth = 128, ShoeHeight = 56;
};

}  // namespace game
