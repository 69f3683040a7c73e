// The built-in pictures of the clock scene, decoded from the embedded
// assets: those every skin shares (the black image bitmap, the blank panel)
// once, and a skin's own (its face and hand set) when it is put on, so the
// program keeps one skin's pictures rather than all ten faces and both hand
// sets.
#pragma once

#include <array>
#include <optional>

#include "face/skins.h"
#include "gfx/bitmap32.h"

// A hand set's pictures in the order of the scene layers they fill, from
// HourShadowLayer up to CapLayer.
enum HandPicture { HourShadowPicture, HourPicture, MinuteShadowPicture, MinutePicture,
                   SecondShadowPicture, SecondPicture, CapPicture, HandPictureCount };

struct ScenePictures {
    Bitmap32 black;  // the image's own bitmap, opaque black
    Bitmap32 panel;  // the blank info panel, transparent white
};

struct SkinPictures {
    Bitmap32 face;
    std::array<Bitmap32, HandPictureCount> hands;  // the skin's hand set
};

// Nothing when an asset is missing or damaged.
std::optional<ScenePictures> LoadScenePictures();
// The skin's face and hand set (out-of-range indices are skin 0); nothing
// when one of them is missing or damaged.
std::optional<SkinPictures> LoadSkinPictures(uint8_t skin);
