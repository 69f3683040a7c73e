// The scene's pictures decoded from the embedded assets by their file
// names, all or nothing.
#include "face/scene_pictures.h"

#include <string>

#include "assets/embedded_assets.h"
#include "gfx/png_decode.h"
#include "platform/built_in_picture.h"

namespace {

// Must stay in the order of HandPicture, because LoadSkinPictures uses one index for both this
// table and the `hands` array.
constexpr const char* handFiles[HandPictureCount] = {"hour_shadow.png", "hour.png", "minute_shadow.png",
                                                     "minute.png", "second_shadow.png", "second.png",
                                                     "cap.png"};

// On failure `into` keeps what it held, so callers must check the result before using the picture.
bool load(const std::string& name, DisplayScale scale, Bitmap32& into) {
    auto bitmap = LoadPictureAt(name, scale);
    if (!bitmap) return false;
    into = std::move(*bitmap);
    return true;
}

}  // namespace

std::optional<Bitmap32> LoadPictureAt(const std::string& name, DisplayScale scale) {
    // The 96-DPI size, which the header of the normal picture tells without decoding it.
    const std::optional<PngSize> normal = ReadPngSize(FindAsset(name));
    // Without the normal picture's header there is no base size to scale from, so the load fails
    // here, whatever the scale.
    if (!normal) return std::nullopt;
    return BuiltInPictureAt(name, normal->width, normal->height, scale);
}

std::optional<ScenePictures> LoadScenePictures(DisplayScale scale) {
    ScenePictures p;
    if (!load("face/panel.png", scale, p.panel)) return std::nullopt;
    return p;
}

std::optional<Bitmap32> LoadSceneBackground(DisplayScale scale) { return LoadPictureAt("face/black.png", scale); }

std::optional<SkinPictures> LoadSkinPictures(uint8_t skin, DisplayScale scale) {
    // The mapped index is used for the face's file name as well as the hand set, so an
    // out-of-range value cannot ask for a face of its own or mix two skins.
    const uint8_t index = ShownSkin(skin);
    const std::string folder = SkinAt(index).hands == HandSet::Light ? "hands/light/" : "hands/dark/";
    SkinPictures p;
    bool ok = load("face/skin" + std::to_string(index) + ".png", scale, p.face);
    // Once one picture fails, the `ok &&` skips the remaining loads, and the partly filled set is
    // dropped below.
    for (int item = 0; item < HandPictureCount; ++item)
        ok = ok && load(folder + handFiles[item], scale, p.hands[item]);
    if (!ok) return std::nullopt;
    return p;
}
