// A run of pixels along one row of the image: what the compositor hands the
// run kernels to draw. Apart from them so that the dispatcher and every
// kernel file can name it without including each other.
#pragma once

// Pixels [left, right) of image row y.
struct RowRun {
    int y = 0;
    int left = 0;
    int right = 0;
};
