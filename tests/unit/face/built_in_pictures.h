// The built-in pictures, decoded once for all scene tests.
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
