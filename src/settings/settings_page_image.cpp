// Loading the page's built-in pictures and laying them over the background
// at the places of the control table.
#include "settings/settings_page_image.h"

#include <algorithm>

#include "gfx/pixel_ops.h"
#include "platform/built_in_picture.h"

namespace {

// Lays a part of a straight-alpha picture over the opaque target.
void blendPart(Bitmap32& target, const Bitmap32& picture, int sourceLeft, int width, int height, int left,
               int top) {
    // Pixels that fall outside the target are skipped, so a picture may hang over an edge. The
    // source side is not checked: the caller must keep sourceLeft + width and height within the
    // picture.
    for (int y = 0; y < height; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= target.Height()) continue;
        for (int x = 0; x < width; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= target.Width()) continue;
            // The picture has straight alpha, so each pixel is premultiplied just before it is
            // blended.
            BlendOver(target.At(tx, ty), Premultiply(picture.At(sourceLeft + x, y)), 255);
        }
    }
}

}  // namespace

// All or nothing: one picture that fails to load gives nullopt, so ComposePage can index the
// arrays without checking for gaps. The scale is kept with the pictures so that they are laid out
// at the scale they were loaded for.
std::optional<PagePictures> LoadPagePictures(DisplayScale scale) {
    PagePictures pictures;
    pictures.scale = scale;
    auto background = BuiltInPictureAt("page/background.png", PageWidth, PageHeight, scale);
    if (!background) return std::nullopt;
    pictures.background = std::move(*background);
    for (int i = 0; i < SwitchLookCount; ++i) {
        auto picture = BuiltInPictureAt(SwitchLookAsset(static_cast<SwitchLook>(i)), SwitchSize, SwitchSize, scale);
        if (!picture) return std::nullopt;
        pictures.switches[i] = std::move(*picture);
    }
    for (int i = 0; i < ButtonPictureCount; ++i) {
        const auto kind = static_cast<ButtonPicture>(i);
        // One strip holds all the button's states side by side.
        auto strip = BuiltInPictureAt(ButtonPictureAsset(kind), ButtonPictureWidth(kind), ButtonPictureHeight(kind),
                                      scale, ButtonStateCount);
        if (!strip) return std::nullopt;
        pictures.buttons[i] = std::move(*strip);
    }
    return pictures;
}

PageRect ButtonPicturePlace(PageButton control, DisplayScale scale) {
    const ButtonControl& button = ButtonAt(control);
    const PageRect place = PagePlaceAt(button.place, scale);
    const int width = scale.Pixels(ButtonPictureWidth(button.picture));
    const int height = scale.Pixels(ButtonPictureHeight(button.picture));
    // Centres the picture in the button's place: 30 pixels in a place of 40 start 5 in, and 40 in
    // a place of 30 start 5 before it.
    return {place.left + (place.width - width) / 2, place.top + (place.height - height) / 2, width, height};
}

void ComposePage(Bitmap32& target, const PagePictures& pictures, const PageLook& look) {
    const DisplayScale scale = pictures.scale;
    const int switchSize = scale.Pixels(SwitchSize);
    // Starting from the whole background removes the earlier looks; translucent edges would
    // otherwise build up with each composition.
    target = pictures.background;
    for (int i = 0; i < PageSwitchCount; ++i) {
        const PageRect place = PagePlaceAt(SwitchPlace(static_cast<PageSwitch>(i)), scale);
        blendPart(target, pictures.switches[static_cast<int>(look.switches[i])], 0, switchSize, switchSize,
                  place.left, place.top);
    }
    for (int i = 0; i < PageButtonCount; ++i) {
        const auto control = static_cast<PageButton>(i);
        const ButtonPicture kind = ButtonAt(control).picture;
        const PageRect place = ButtonPicturePlace(control, scale);
        // The state picks the part of the strip: with a width of 30, state 2 starts at column 60.
        blendPart(target, pictures.buttons[static_cast<int>(kind)],
                  place.width * static_cast<int>(look.buttons[i]), place.width, place.height, place.left, place.top);
    }
}
