// Loading the page's built-in pictures and laying them over the background
// at the places of the control table.
#include "settings/settings_page_image.h"

#include <algorithm>

#include "assets/embedded_assets.h"
#include "gfx/pixel_ops.h"
#include "gfx/png_decode.h"

namespace {

std::optional<Bitmap32> load(std::string_view name, int width, int height) {
    auto bitmap = DecodePng(FindAsset(name));
    if (!bitmap || bitmap->Width() != width || bitmap->Height() != height) return std::nullopt;
    return bitmap;
}

// Lays a part of a straight-alpha picture over the opaque target.
void blendPart(Bitmap32& target, const Bitmap32& picture, int sourceLeft, int width, int height, int left,
               int top) {
    for (int y = 0; y < height; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= target.Height()) continue;
        for (int x = 0; x < width; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= target.Width()) continue;
            BlendOver(target.At(tx, ty), Premultiply(picture.At(sourceLeft + x, y)), 255);
        }
    }
}

}  // namespace

std::optional<PagePictures> LoadPagePictures() {
    PagePictures pictures;
    auto background = load("page/background.png", PageWidth, PageHeight);
    if (!background) return std::nullopt;
    pictures.background = std::move(*background);
    for (int i = 0; i < SwitchLookCount; ++i) {
        auto picture = load(SwitchLookAsset(static_cast<SwitchLook>(i)), SwitchSize, SwitchSize);
        if (!picture) return std::nullopt;
        pictures.switches[i] = std::move(*picture);
    }
    for (int i = 0; i < ButtonPictureCount; ++i) {
        const auto kind = static_cast<ButtonPicture>(i);
        auto strip = load(ButtonPictureAsset(kind), ButtonPictureWidth(kind) * ButtonStateCount,
                          ButtonPictureHeight(kind));
        if (!strip) return std::nullopt;
        pictures.buttons[i] = std::move(*strip);
    }
    return pictures;
}

PageRect ButtonPicturePlace(PageButton control) {
    const ButtonControl& button = ButtonAt(control);
    const int width = ButtonPictureWidth(button.picture);
    const int height = ButtonPictureHeight(button.picture);
    return {button.place.left + (button.place.width - width) / 2, button.place.top + (button.place.height - height) / 2,
            width, height};
}

void ComposePage(Bitmap32& target, const PagePictures& pictures, const PageLook& look) {
    target = pictures.background;
    for (int i = 0; i < PageSwitchCount; ++i) {
        const PageRect place = SwitchPlace(static_cast<PageSwitch>(i));
        blendPart(target, pictures.switches[static_cast<int>(look.switches[i])], 0, SwitchSize, SwitchSize,
                  place.left, place.top);
    }
    for (int i = 0; i < PageButtonCount; ++i) {
        const auto control = static_cast<PageButton>(i);
        const ButtonPicture kind = ButtonAt(control).picture;
        const PageRect place = ButtonPicturePlace(control);
        blendPart(target, pictures.buttons[static_cast<int>(kind)],
                  place.width * static_cast<int>(look.buttons[i]), place.width, place.height, place.left, place.top);
    }
}
