#include "app/program_icons.h"

#include "draw/paint.h"
#include "draw/shapes.h"

namespace {

SubPoint At(double x, double y) {
  return {Sub(x), Sub(y)};
}

SubBox Box(double left, double top, double right, double bottom) {
  return {Sub(left), Sub(top), Sub(right) - 1, Sub(bottom) - 1};
}

// The shape laid over what is already there, its anti-aliased edge as partial opacity.
void Over(IconImage& icon, const Shape& shape, Colour c) {
  const CoverageMask mask = Rasterise(shape, icon.Width(), icon.Height());
  for (int y = 0; y < icon.Height(); ++y)
    for (int x = 0; x < icon.Width(); ++x) {
      const int source = mask.At(x, y) * 255 / kFullCover;
      if (source == 0)
        continue;
      std::uint8_t& alpha = icon.alpha[static_cast<std::size_t>(y) * icon.Width() + x];
      const int under = alpha * (255 - source) / 255;
      const int total = source + under;
      const Colour was = icon.colour.At(x, y);
      const auto channel = [&](int s, int d) { return (s * source + d * under) / total; };
      icon.colour.At(x, y) =
          MakeColour(channel(RedOf(c), RedOf(was)), channel(GreenOf(c), GreenOf(was)),
                     channel(BlueOf(c), BlueOf(was)));
      alpha = static_cast<std::uint8_t>(total);
    }
}

// A card with a dark outline: `inset` pixels of the outline colour, then the face.
void Card(IconImage& icon, const SubBox& box, int scaleDown, Colour face) {
  const int radius = Sub(2.5);
  const int inset = Sub(1);
  Over(icon, Shape().RoundRect(box, radius).Transformed(1, scaleDown, {}), MakeColour(48, 40, 36));
  const SubBox inner{box.left + inset, box.top + inset, box.right - inset, box.bottom - inset};
  Over(icon, Shape().RoundRect(inner, radius - inset).Transformed(1, scaleDown, {}), face);
}

// Two cards fanned on the table, the front one marked with a red T. Drawn at 32 pixels and
// scaled for the small size, so both sizes are the same picture.
IconImage ProgramIcon(int size) {
  const int scaleDown = 32 / size;
  IconImage icon(size, size);
  Card(icon, Box(2, 2, 20, 27), scaleDown, MakeColour(244, 234, 206));
  Over(icon, Shape().RoundRect(Box(5, 5, 17, 24), Sub(1)).Transformed(1, scaleDown, {}),
       MakeColour(0, 128, 128));
  Card(icon, Box(11, 5, 30, 31), scaleDown, MakeColour(254, 254, 254));
  const Shape letter = Shape()
                           .Stroke(At(15, 11), At(26, 11), Sub(1.6))
                           .Stroke(At(20.5, 11), At(20.5, 26), Sub(1.6))
                           .Transformed(1, scaleDown, {});
  Over(icon, letter, MakeColour(196, 24, 32));
  return icon;
}

IconImage PlayTriangle() {
  IconImage icon(16, 16);
  Over(icon, Shape().Polygon({At(3, 1), At(15, 8), At(3, 15)}), MakeColour(120, 0, 0));
  Over(icon, Shape().Polygon({At(4.2, 3.1), At(12.8, 8), At(4.2, 12.9)}), MakeColour(232, 32, 36));
  return icon;
}

IconImage OpenFolder() {
  constexpr Colour kEdge = MakeColour(124, 86, 18);
  IconImage icon(16, 16);
  // The back of the folder with its tab, then the front flap swung open towards the viewer.
  Over(icon, Shape().Polygon({At(0.5, 1.5), At(6.5, 1.5), At(8.5, 3.5), At(0.5, 3.5)}), kEdge);
  Over(icon, Shape().RoundRect(Box(0.5, 2.5, 14.5, 15), Sub(1)), kEdge);
  Over(icon, Shape().Polygon({At(1.5, 2.5), At(6, 2.5), At(7.5, 4), At(1.5, 4)}),
       MakeColour(216, 164, 56));
  Over(icon, Shape().RoundRect(Box(1.5, 3.5, 13.5, 14), Sub(0.5)), MakeColour(216, 164, 56));
  Over(icon, Shape().Polygon({At(3.5, 6.5), At(16, 6.5), At(13, 15), At(0.5, 15)}), kEdge);
  Over(icon, Shape().Polygon({At(4.2, 7.5), At(14.6, 7.5), At(12.3, 14), At(1.9, 14)}),
       MakeColour(252, 212, 104));
  return icon;
}

// `count` of at most 4 bytes.
void PutLittleEndian(std::string& bytes, std::uint32_t value, int count) {
  for (int k = 0; k < count; ++k)
    bytes.push_back(static_cast<char>((value >> (8 * k)) & 0xFF));
}

// One size as the icon file stores it: a bitmap header of twice the height (colour and mask),
// the colour rows bottom up as blue, green, red, alpha, then the mask of fully clear pixels.
std::string IconBitmap(const IconImage& icon) {
  const int width = icon.Width(), height = icon.Height();
  const int maskRowBytes = ((width + 31) / 32) * 4;
  std::string bytes;
  PutLittleEndian(bytes, 40, 4);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(width), 4);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(2 * height), 4);
  PutLittleEndian(bytes, 1, 2);   // planes
  PutLittleEndian(bytes, 32, 2);  // bits per pixel
  PutLittleEndian(bytes, 0, 4);   // no compression
  PutLittleEndian(bytes, static_cast<std::uint32_t>(width * height * 4 + maskRowBytes * height), 4);
  bytes.append(16, '\0');  // resolution and palette: unused
  for (int y = height - 1; y >= 0; --y)
    for (int x = 0; x < width; ++x) {
      const Colour c = icon.colour.At(x, y);
      bytes.push_back(static_cast<char>(BlueOf(c)));
      bytes.push_back(static_cast<char>(GreenOf(c)));
      bytes.push_back(static_cast<char>(RedOf(c)));
      bytes.push_back(static_cast<char>(icon.Alpha(x, y)));
    }
  for (int y = height - 1; y >= 0; --y) {
    std::string row(static_cast<std::size_t>(maskRowBytes), '\0');
    for (int x = 0; x < width; ++x)
      if (icon.Alpha(x, y) == 0)
        row[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
    bytes += row;
  }
  return bytes;
}

}  // namespace

std::vector<IconImage> DrawProgramIcon(int number) {
  switch (number) {
    case 128:
      return {ProgramIcon(32), ProgramIcon(16)};
    case 133:
      return {PlayTriangle()};
    case 134:
      return {OpenFolder()};
    default:
      return {};
  }
}

RgbImage OverColour(const IconImage& icon, Colour under) {
  RgbImage image(icon.Width(), icon.Height(), under);
  for (int y = 0; y < icon.Height(); ++y)
    for (int x = 0; x < icon.Width(); ++x)
      image.At(x, y) = Mix(under, icon.colour.At(x, y), icon.Alpha(x, y) * 256 / 255);
  return image;
}

std::string IcoFileBytes(const std::vector<IconImage>& sizes) {
  std::string header;
  PutLittleEndian(header, 0, 2);  // reserved
  PutLittleEndian(header, 1, 2);  // an icon, not a cursor
  PutLittleEndian(header, static_cast<std::uint32_t>(sizes.size()), 2);
  std::string images;
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * sizes.size());
  for (const IconImage& icon : sizes) {
    const std::string bitmap = IconBitmap(icon);
    header.push_back(static_cast<char>(icon.Width() & 0xFF));  // 256 is written as 0
    header.push_back(static_cast<char>(icon.Height() & 0xFF));
    PutLittleEndian(header, 0, 2);  // no palette, reserved
    PutLittleEndian(header, 1, 2);  // planes
    PutLittleEndian(header, 32, 2);
    PutLittleEndian(header, static_cast<std::uint32_t>(bitmap.size()), 4);
    PutLittleEndian(header, offset, 4);
    offset += static_cast<std::uint32_t>(bitmap.size());
    images += bitmap;
  }
  return header + images;
}
