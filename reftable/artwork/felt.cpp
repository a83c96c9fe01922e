#include "reftable/artwork/felt.h"

#include <algorithm>
#include <vector>

namespace {

// Noise on a lattice of 2^shift pixels, smoothly interpolated: 0 to 255. The lattice values of
// the two lattice rows around a pixel row are hashed once per row rather than per pixel.
class NoiseRow {
 public:
  NoiseRow(int shift, std::uint32_t seed, int width)
      : shift_(shift), seed_(seed), top_((width >> shift) + 2), bottom_(top_.size()) {}

  void Prepare(int y) {
    const int j = y >> shift_;
    sy_ = Smooth(((y & ((1 << shift_) - 1)) << 8) >> shift_);
    if (j == row_)
      return;
    row_ = j;
    for (std::size_t i = 0; i < top_.size(); ++i) {
      top_[i] = static_cast<int>(TextureHash(static_cast<int>(i), j, seed_) & 0xFF);
      bottom_[i] = static_cast<int>(TextureHash(static_cast<int>(i), j + 1, seed_) & 0xFF);
    }
  }

  int At(int x) const {
    const std::size_t i = static_cast<std::size_t>(x >> shift_);
    const int sx = Smooth(((x & ((1 << shift_) - 1)) << 8) >> shift_);
    const int top = top_[i] + (((top_[i + 1] - top_[i]) * sx) >> 8);
    const int bottom = bottom_[i] + (((bottom_[i + 1] - bottom_[i]) * sx) >> 8);
    return top + (((bottom - top) * sy_) >> 8);
  }

 private:
  static int Smooth(int t) { return (t * t * (768 - 2 * t)) >> 16; }

  int shift_;
  std::uint32_t seed_;
  std::vector<int> top_, bottom_;
  int row_ = -1;
  int sy_ = 0;
};

// The cloth's dye at full light, and how strongly each channel takes the texture, in fifths.
struct Dye {
  int red, green, blue;
  int redTexture, greenTexture, blueTexture;
};

constexpr Dye kGreenDye{24, 100, 54, 2, 5, 3};
constexpr Dye kBlueDye{20, 58, 116, 2, 3, 5};

}  // namespace

std::uint32_t TextureHash(int x, int y, std::uint32_t seed) {
  std::uint32_t h = seed * 0x9E3779B9u ^ static_cast<std::uint32_t>(x) * 0x85EBCA6Bu ^
                    static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

void PaintFelt(RgbImage& image, const Rect& area, std::uint32_t seed, TableLook look) {
  const Dye& dye = look == TableLook::kClassic ? kGreenDye : kBlueDye;
  const int halfWidth = std::max(1, (area.right - area.left) / 2);
  const int halfHeight = std::max(1, (area.bottom - area.top) / 2);
  const int cx = area.left + halfWidth, cy = area.top + halfHeight - halfHeight / 4;
  NoiseRow broad(7, seed, image.width), middle(5, seed + 1, image.width),
      fine(2, seed + 2, image.width), tint(6, seed + 4, image.width);
  for (int y = std::max(0, area.top); y <= std::min(image.height - 1, area.bottom); ++y) {
    for (NoiseRow* row : {&broad, &middle, &fine, &tint})
      row->Prepare(y);
    for (int x = std::max(0, area.left); x <= std::min(image.width - 1, area.right); ++x) {
      // The lamp: bright over the middle, darker toward the rail.
      const int dx = (x - cx) * 256 / halfWidth, dy = (y - cy) * 256 / halfHeight;
      const int light = 270 - std::min(110, (dx * dx + dy * dy) * 70 / 131072);
      // Dye mottling at three scales, the fibres' grain and a 2/2 twill.
      const int mottle = (broad.At(x) - 128) * 12 / 128 + (middle.At(x) - 128) * 6 / 128 +
                         (fine.At(x) - 128) * 3 / 128;
      const int grain = static_cast<int>(TextureHash(x, y, seed + 3) % 9) - 4;
      const int twill = ((x + (y >> 1)) & 3) < 2 ? 2 : -2;
      const int texture = mottle + grain + twill;
      const int hue = (tint.At(x) - 128) / 32;
      image.At(x, y) =
          MakeColour(Clamp255(dye.red * light / 256 + texture * dye.redTexture / 5),
                     Clamp255(dye.green * light / 256 + texture * dye.greenTexture / 5),
                     Clamp255(dye.blue * light / 256 + texture * dye.blueTexture / 5 + hue));
    }
  }
}
