// The built-in pictures of the clock scene, decoded from the embedded
// assets when they are needed and kept only where they are used: the blank
// panel for every redraw of the info panel, the black image bitmap and a
// skin's face and hand set only in the scene's layers, so the program keeps
// one skin's pictures rather than all ten faces and both hand sets. At a
// display scale each comes from the set the art tools drew for it, or from
// the nearest larger set shrunk, and only that set is decoded.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "face/skins.h"
#include "gfx/bitmap32.h"
#include "gfx/display_scale.h"

// A hand set's pictures in the order of the scene layers they fill, from
// HourShadowLayer up to CapLayer.
enum HandPicture { HourShadowPicture, HourPicture, MinuteShadowPicture, MinutePicture,
                   SecondShadowPicture, SecondPicture, CapPicture, HandPictureCount };

struct ScenePictures {
    Bitmap32 panel;  // the blank info panel, transparent white
};

struct SkinPictures {
    Bitmap32 face;
    std::array<Bitmap32, HandPictureCount> hands;  // the skin's hand set
};

// Nothing when an asset is missing or damaged.
std::optional<ScenePictures> LoadScenePictures(DisplayScale scale = DisplayScale());
// The image's own bitmap, opaque black.
std::optional<Bitmap32> LoadSceneBackground(DisplayScale scale = DisplayScale());
// The skin's face and hand set (out-of-range indices are skin 0); nothing
// when one of them is missing or damaged.
std::optional<SkinPictures> LoadSkinPictures(uint8_t skin, DisplayScale scale = DisplayScale());
// One built-in picture ("face/panel.png") as the scale shows it: s times its
// 96-DPI size.
std::optional<Bitmap32> LoadPictureAt(const std::string& name, DisplayScale scale);
