// The scene's pictures decoded from the embedded assets by their file
// names, all or nothing.
#include "face/scene_pictures.h"

#include <algorithm>
#include <string>

#include "assets/embedded_assets.h"
#include "gfx/area_resample.h"
#include "gfx/key_colour.h"
#include "gfx/png_decode.h"

namespace {

constexpr const char* handFiles[HandPictureCount] = {"hour_shadow.png", "hour.png", "minute_shadow.png",
                                                     "minute.png", "second_shadow.png", "second.png",
                                                     "cap.png"};

// A face: opaque, the key colour outside its case.
bool hasKeyColour(const Bitmap32& picture) {
    for (int y = 0; y < picture.Height(); ++y) {
        const Color32* row = picture.Row(y);
        if (std::find(row, row + picture.Width(), KeyColour) != row + picture.Width()) return true;
    }
    return false;
}

bool load(const std::string& name, DisplayScale scale, Bitmap32& into) {
    auto bitmap = LoadPictureAt(name, scale);
    if (!bitmap) return false;
    into = std::move(*bitmap);
    return true;
}

}  // namespace

std::optional<Bitmap32> LoadPictureAt(const std::string& name, DisplayScale scale) {
    const AssetChoice choice = ChooseAssetSet(scale);
    std::optional<Bitmap32> drawn = DecodePng(FindAsset(ScaledAssetName(name, choice.set)));
    if (!drawn || !choice.Resampled()) return drawn;
    // Shrunk to the size the rule gives the 96-DPI picture, which the header
    // of the normal picture tells without decoding it.
    const std::optional<PngSize> normal = ReadPngSize(FindAsset(name));
    if (!normal) return std::nullopt;
    const int width = scale.Pixels(normal->width), height = scale.Pixels(normal->height);
    if (hasKeyColour(*drawn)) return ResampleKeyedByArea(*drawn, choice.shrink, width, height, KeyColour);
    return ResampleByArea(*drawn, choice.shrink, width, height, PixelAlpha::Straight);
}

std::optional<ScenePictures> LoadScenePictures(DisplayScale scale) {
    ScenePictures p;
    if (!load("face/panel.png", scale, p.panel)) return std::nullopt;
    return p;
}

std::optional<Bitmap32> LoadSceneBackground(DisplayScale scale) { return LoadPictureAt("face/black.png", scale); }

std::optional<SkinPictures> LoadSkinPictures(uint8_t skin, DisplayScale scale) {
    const uint8_t index = skin < SkinCount ? skin : 0;
    const std::string folder = SkinAt(index).hands == HandSet::Light ? "hands/light/" : "hands/dark/";
    SkinPictures p;
    bool ok = load("face/skin" + std::to_string(index) + ".png", scale, p.face);
    for (int item = 0; item < HandPictureCount; ++item)
        ok = ok && load(folder + handFiles[item], scale, p.hands[item]);
    if (!ok) return std::nullopt;
    return p;
}
