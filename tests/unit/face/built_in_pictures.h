// The built-in pictures: those all skins share decoded once for all scene
// tests, a skin's own decoded when asked for.
#pragma once

#include <gtest/gtest.h>

#include "face/scene_pictures.h"

inline const ScenePictures& BuiltInPictures() {
    static const ScenePictures pictures = [] {
        auto loaded = LoadScenePictures();
        if (!loaded) {
            ADD_FAILURE() << "the built-in pictures do not decode";
            return ScenePictures{};
        }
        return std::move(*loaded);
    }();
    return pictures;
}

inline SkinPictures BuiltInSkin(uint8_t skin) {
    auto loaded = LoadSkinPictures(skin);
    if (!loaded) {
        ADD_FAILURE() << "skin " << int(skin) << "'s pictures do not decode";
        return SkinPictures{};
    }
    return std::move(*loaded);
}
