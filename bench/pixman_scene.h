// The clock scene composed by pixman, the yardstick for our compositor: the
// same pictures premultiplied once, OVER with the same layer alphas, the
// hands through pixman's bilinear affine transform.
#pragma once

#include <pixman.h>

#include <vector>

#include "gfx/layered_image.h"

class PixmanScene {
public:
    // Takes the pictures, places and layer alphas of `image`'s layers.
    explicit PixmanScene(const LayeredImage& image);
    ~PixmanScene();
    PixmanScene(const PixmanScene&) = delete;
    PixmanScene& operator=(const PixmanScene&) = delete;

    // The whole frame from the background up, hands at the layers' angles.
    void ComposeAll(const LayeredImage& image);

    // The result as straight BGRA (opaque, so the same bytes).
    Bitmap32 Result() const;

private:
    struct Source {
        std::vector<uint32_t> pixels;
        pixman_image_t* image = nullptr;
        pixman_image_t* mask = nullptr;  // a solid layer alpha, or none for 255
    };
    std::vector<Source> layers_;
    Source background_;
    std::vector<uint32_t> target_;
    pixman_image_t* targetImage_ = nullptr;
};
