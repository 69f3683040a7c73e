// Turning the rectangles that changed in one update into few, disjoint
// rectangles to recompose: nearby ones are merged when that wastes nothing,
// overlaps are cut away so no pixel is composed twice.
#pragma once

#include <vector>

#include "gfx/bitmap32.h"

// Merges two rectangles whenever their bounding box is no larger than the two
// areas together; empty rectangles are dropped.
std::vector<IntRect> MergeNearby(std::vector<IntRect> rects);

// The same pixels as the union of `rects`, as rectangles that do not overlap.
std::vector<IntRect> MakeDisjoint(const std::vector<IntRect>& rects);

// Up to four rectangles covering `a` without `b`.
std::vector<IntRect> Subtract(const IntRect& a, const IntRect& b);

IntRect BoundingBox(const std::vector<IntRect>& rects);
