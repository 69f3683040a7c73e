// The built-in pictures of the clock scene, decoded once from the embedded
// assets: the black image bitmap, the blank panel, ten faces and two hand sets.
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
    std::array<Bitmap32, SkinCount> faces;
    std::array<std::array<Bitmap32, HandPictureCount>, 2> handSets;  // by HandSet

    const std::array<Bitmap32, HandPictureCount>& HandsOf(uint8_t skin) const;
};

// Nothing when an asset is missing or damaged.
std::optional<ScenePictures> LoadScenePictures();
