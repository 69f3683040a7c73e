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

const std::array<Bitmap32, HandPictureCount>& ScenePictures::HandsOf(uint8_t skin) const {
    return handSets[SkinAt(skin).hands == HandSet::Light ? 0 : 1];
}

std::optional<ScenePictures> LoadScenePictures() {
    ScenePictures p;
    bool ok = load("face/black.png", p.black) && load("face/panel.png", p.panel);
    for (int i = 0; i < SkinCount; ++i) ok = ok && load("face/skin" + std::to_string(i) + ".png", p.faces[i]);
    const char* setFolders[2] = {"hands/light/", "hands/dark/"};
    for (int set = 0; set < 2; ++set)
        for (int item = 0; item < HandPictureCount; ++item)
            ok = ok && load(std::string(setFolders[set]) + handFiles[item], p.handSets[set][item]);
    if (!ok) return std::nullopt;
    return p;
}
