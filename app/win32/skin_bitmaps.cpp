#include "app/win32/skin_bitmaps.h"

#include <cstdint>

#include "app/skin_pictures.h"

namespace {

BITMAPINFO TopDownInfo(int width, int height, WORD bitCount) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = bitCount;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

}  // namespace

HBITMAP CreateBitmapOfPicture(const RgbImage& picture) {
  if (picture.Empty())
    return nullptr;
  const BITMAPINFO info = TopDownInfo(picture.width, picture.height, 24);
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr || bits == nullptr)
    return bitmap;
  const int stride = (picture.width * 3 + 3) & ~3;  // DIB rows are padded to four bytes
  auto* rows = static_cast<std::uint8_t*>(bits);
  for (int y = 0; y < picture.height; ++y) {
    std::uint8_t* out = rows + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < picture.width; ++x) {
      const Colour c = picture.At(x, y);
      *out++ = static_cast<std::uint8_t>((c >> 16) & 0xFF);  // blue first
      *out++ = static_cast<std::uint8_t>((c >> 8) & 0xFF);
      *out++ = static_cast<std::uint8_t>(c & 0xFF);
    }
  }
  GdiFlush();
  return bitmap;
}

HBITMAP LoadSkinBitmap(int number) {
  return CreateBitmapOfPicture(SkinPicture(number));
}

RgbImage PictureOfBitmap(HBITMAP bitmap) {
  BITMAP size{};
  if (bitmap == nullptr || GetObjectA(bitmap, sizeof size, &size) == 0)
    return {};
  BITMAPINFO info = TopDownInfo(size.bmWidth, size.bmHeight, 32);
  RgbImage picture(size.bmWidth, size.bmHeight);
  std::vector<std::uint32_t> bgr(picture.pixels.size());
  const HDC screen = GetDC(nullptr);
  const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(size.bmHeight), bgr.data(), &info,
                             DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  if (rows != size.bmHeight)
    return {};
  for (std::size_t i = 0; i < bgr.size(); ++i)
    picture.pixels[i] = MakeColour((bgr[i] >> 16) & 0xFF, (bgr[i] >> 8) & 0xFF, bgr[i] & 0xFF);
  return picture;
}
