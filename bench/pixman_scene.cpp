// PixmanScene: the clock scene's layers as pixman images, composed in full
// with OVER and bilinear affine transforms for the benchmark.
#include "pixman_scene.h"

#include <cmath>
#include <numbers>

namespace {

// Premultiplied a8r8g8b8, as pixman wants it.
std::vector<uint32_t> premultiplied(const Bitmap32& bitmap) {
    // Rows are packed without padding, which the width * 4 stride given to pixman relies on.
    std::vector<uint32_t> out(static_cast<size_t>(bitmap.Width()) * bitmap.Height());
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const Colour32 p = bitmap.At(x, y);
            // Adding 127 before the division rounds to the nearest value: c = 200 at alpha 128
            // gives 25727 / 255 = 100, and alpha 255 leaves c as it is.
            const auto mul = [&](uint8_t c) { return static_cast<uint32_t>((c * p.a + 127) / 255); };
            out[static_cast<size_t>(y) * bitmap.Width() + x] =
                (uint32_t{p.a} << 24) | (mul(p.r) << 16) | (mul(p.g) << 8) | mul(p.b);
        }
    return out;
}

// The image borrows the vector's buffer and does not copy it, so the vector must outlive the image
// and must not be resized while the image exists.
pixman_image_t* wrap(std::vector<uint32_t>& pixels, int width, int height) {
    return pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, pixels.data(), width * 4);
}

}  // namespace

PixmanScene::PixmanScene(const LayeredImage& image) {
    Bitmap32 background = image.Background();
    background_.pixels = premultiplied(background);
    background_.image = wrap(background_.pixels, background.Width(), background.Height());
    for (int i = 0; i < image.LayerCount(); ++i) {
        const Layer& layer = image.LayerAt(i);
        Source s;
        s.pixels = premultiplied(layer.bitmap);
        s.image = wrap(s.pixels, layer.bitmap.Width(), layer.bitmap.Height());
        if (layer.kind == LayerKind::Turned) pixman_image_set_filter(s.image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        if (layer.layerAlpha != 255) {
            // Pixman colours have 16 bits a channel; 257 stretches 8 bits evenly over them, so 128
            // becomes 32896 (0x8080) and 255 would become 65535. Only the alpha of the mask
            // counts.
            const pixman_color_t alpha{0, 0, 0, static_cast<uint16_t>(layer.layerAlpha * 257)};
            s.mask = pixman_image_create_solid_fill(&alpha);
        }
        // The move hands over the pixel buffer at its old address, so s.image stays valid; a copy
        // would leave it pointing at a freed buffer. Hidden layers are stored too, which keeps the
        // index here equal to the layer's index in ComposeAll.
        layers_.push_back(std::move(s));
    }
    // Sized before it is wrapped, because a later resize could move the buffer away from under the
    // image.
    target_.resize(static_cast<size_t>(image.Width()) * image.Height());
    targetImage_ = wrap(target_, image.Width(), image.Height());
}

PixmanScene::~PixmanScene() {
    for (Source* s : {&background_}) pixman_image_unref(s->image);
    for (Source& s : layers_) {
        pixman_image_unref(s.image);
        if (s.mask) pixman_image_unref(s.mask);
    }
    pixman_image_unref(targetImage_);
}

// Visibility, place and angle are read from the image on each call, but pixels and layer alphas
// are those the constructor took. The image must therefore still have the same layers in the same
// order.
void PixmanScene::ComposeAll(const LayeredImage& image) {
    const int w = image.Width();
    const int h = image.Height();
    // SRC overwrites the previous frame; OVER would blend onto it wherever the background is not
    // opaque.
    pixman_image_composite32(PIXMAN_OP_SRC, background_.image, nullptr, targetImage_, 0, 0, 0, 0, 0, 0, w, h);
    for (int i = 0; i < image.LayerCount(); ++i) {
        const Layer& layer = image.LayerAt(i);
        if (!layer.visible) continue;
        Source& s = layers_[static_cast<size_t>(i)];
        if (layer.kind == LayerKind::Upright) {
            pixman_image_composite32(PIXMAN_OP_OVER, s.image, s.mask, targetImage_, 0, 0, 0, 0, layer.left, layer.top,
                                     layer.bitmap.Width(), layer.bitmap.Height());
            continue;
        }
        // pixman maps destination pixel centres to source points, sampling
        // around source pixel centres: the inverse of the layer's mapping.
        const double a = static_cast<double>(layer.angle) * std::numbers::pi / 180;
        const double c = std::cos(a), sn = std::sin(a);
        const double px = layer.position.x, py = layer.position.y;
        pixman_transform_t t;
        pixman_transform_init_identity(&t);
        t.matrix[0][0] = pixman_double_to_fixed(c);
        t.matrix[0][1] = pixman_double_to_fixed(-sn);
        // The offsets make the layer's position land on its pivot. At 90 degrees, a destination
        // point 10 pixels right of the position reads the source 10 pixels below the pivot.
        t.matrix[0][2] = pixman_double_to_fixed(layer.pivot.x - c * px + sn * py);
        t.matrix[1][0] = pixman_double_to_fixed(sn);
        t.matrix[1][1] = pixman_double_to_fixed(c);
        t.matrix[1][2] = pixman_double_to_fixed(layer.pivot.y - sn * px - c * py);
        pixman_image_set_transform(s.image, &t);
        // Only the box the hand can reach, as any sensible caller would.
        const IntRect box = layer.Bounds(image.Bounds());
        if (box.Empty()) continue;
        // The source origin equals the destination origin because the transform expects frame
        // coordinates; 0, 0 would displace the hand by the box's corner.
        pixman_image_composite32(PIXMAN_OP_OVER, s.image, s.mask, targetImage_, box.left, box.top, 0, 0, box.left,
                                 box.top, box.Width(), box.Height());
    }
}

Bitmap32 PixmanScene::Result() const {
    const int w = pixman_image_get_width(targetImage_);
    const int h = pixman_image_get_height(targetImage_);
    Bitmap32 out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t p = target_[static_cast<size_t>(y) * w + x];
            out.At(x, y) = Rgba(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p), 255);
        }
    return out;
}
