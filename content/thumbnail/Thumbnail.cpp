/*
 * Box-filter downscaling: walks the small picture and sums each channel over its source block in
 * integers, without weighting colour by alpha.
 */
#include "content/thumbnail/Thumbnail.h"

namespace content {
namespace thumbnail {

Canvas shrunk(const Canvas& picture, int factor) {
    // Integer division rounds down, which keeps block reads inside the picture: width 100 at
    // factor 16 gives 6 columns, reading x up to 95.
    Canvas small(picture.width() / factor, picture.height() / factor);
    int samples = factor * factor;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    eng::Color4B c = picture.pixel(x * factor + dx, y * factor + dy);
                    sum[0] += c.r;
                    sum[1] += c.g;
                    sum[2] += c.b;
                    sum[3] += c.a;
                }
            }
            // Adding half the divisor rounds to nearest: at factor 2, a total of 7 gives (7 + 2) /
            // 4 = 2, not 1.
            auto mean = [samples](int total) { return uint8_t((total + samples / 2) / samples); };
            small.setPixel(x, y, {mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])});
        }
    }
    return small;
}

}  // namespace thumbnail
}  // namespace content
