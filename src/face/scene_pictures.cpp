// The scene's pictures decoded from the embedded assets by their file
// names, all or nothing.
#include "face/scene_pictures.h"

#include <string>

#include "assets/embedded_assets.h"
#include "gfx/png_decode.h"

namespace {

constexpr const char* handFiles[HandPictureCount] = {"hour_shadow.png", "hour.png", "minute_shadow.png",
                                                     "minute.png", "second_shadow.png", "second.png",
                                                     "cap.png"};

bool load(const std::string& name, Bitmap32& into) {
    auto bitmap = DecodePng(FindAsset(name));
    if (!bitmap) return false;
    into = std::move(*bitmap);
    return true;
}

}  // namespace

std::optional<ScenePictures> LoadScenePictures() {
    ScenePictures p;
    if (!load("face/panel.png", p.panel)) return std::nullopt;
    return p;
}

std::optional<Bitmap32> LoadSceneBackground() { return DecodePng(FindAsset("face/black.png")); }

std::optional<SkinPictures> LoadSkinPictures(uint8_t skin) {
    const uint8_t index = skin < SkinCount ? skin : 0;
    const std::string folder = SkinAt(index).hands == HandSet::Light ? "hands/light/" : "hands/dark/";
    SkinPictures p;
    bool ok = load("face/skin" + std::to_string(index) + ".png", p.face);
    for (int item = 0; item < HandPictureCount; ++item) ok = ok && load(folder + handFiles[item], p.hands[item]);
    if (!ok) return std::nullopt;
    return p;
}
