/*
 * Works on plain lists of half-open rectangles and keeps nothing between calls. Merging only
 * reduces the count and can leave overlaps; cutting each rectangle against those already accepted
 * is what makes a list disjoint, and it may raise the count again.
 */
#include "gfx/dirty_rects.h"

#include <algorithm>

std::vector<IntRect> MergeNearby(std::vector<IntRect> rects) {
    std::erase_if(rects, [](const IntRect& r) { return r.Empty(); });
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const IntRect both = Union(rects[i], rects[j]);
                // Two 10 x 10 squares side by side have a box of 200, equal to their areas, and
                // merge; a one-pixel gap makes it 210 and they stay apart.
                if (both.Area() <= rects[i].Area() + rects[j].Area()) {
                    rects[i] = both;
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    // The scan restarts because the grown rectangle may now suit one that was
                    // passed over. Each merge removes an entry, so the loop ends.
                    merged = true;
                    break;
                }
            }
        }
    }
    return rects;
}

std::vector<IntRect> Subtract(const IntRect& a, const IntRect& b) {
    const IntRect cut = Intersect(a, b);
    if (cut.Empty()) return a.Empty() ? std::vector<IntRect>{} : std::vector<IntRect>{a};
    std::vector<IntRect> pieces;
    const auto keep = [&](IntRect r) {
        if (!r.Empty()) pieces.push_back(r);
    };
    // The bands above and below take the full width, and the side pieces only the cut's rows, so
    // no corner is covered twice.
    keep({a.left, a.top, a.right, cut.top});
    keep({a.left, cut.bottom, a.right, a.bottom});
    keep({a.left, cut.top, cut.left, cut.bottom});
    keep({cut.right, cut.top, a.right, cut.bottom});
    return pieces;
}

std::vector<IntRect> MakeDisjoint(const std::vector<IntRect>& rects) {
    std::vector<IntRect> result;
    for (const IntRect& rect : rects) {
        std::vector<IntRect> pieces{rect};
        // `result` stays disjoint throughout: what is left of `rect` after every cut touches
        // nothing in it, so earlier rectangles stay whole and later ones are split.
        for (const IntRect& taken : result) {
            std::vector<IntRect> rest;
            for (const IntRect& piece : pieces)
                for (const IntRect& part : Subtract(piece, taken)) rest.push_back(part);
            pieces = std::move(rest);
        }
        for (const IntRect& piece : pieces)
            if (!piece.Empty()) result.push_back(piece);
    }
    return result;
}

IntRect BoundingBox(const std::vector<IntRect>& rects) {
    IntRect box;
    // Union ignores the empty starting box, so an empty list gives an empty box.
    for (const IntRect& r : rects) box = Union(box, r);
    return box;
}
