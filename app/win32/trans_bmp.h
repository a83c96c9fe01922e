#pragma once

#include <windows.h>

// A memory context compatible with the screen, one for each of a few slots, made at its first
// use and kept for the program's life. Drawing makes and drops many short-lived contexts
// otherwise, and a new context is not free: each one is given the system font, which costs a
// font lookup. User-interface thread only; whoever selects into one selects the old object back.
HDC ScratchMemoryDc(int slot);
inline constexpr int kScratchDcSlots = 4;

// A bitmap that draws itself with pure white as the transparent colour, by the classic mask
// recipe (no alpha blending), so it draws the same on every Windows and under Wine. Its mask is
// made once, at the first draw.
class CTransBmp {
 public:
  CTransBmp() = default;
  explicit CTransBmp(HBITMAP bitmap) : bitmap_(bitmap) {}
  ~CTransBmp();
  CTransBmp(CTransBmp&& other) noexcept : bitmap_(other.Detach()) {}
  CTransBmp& operator=(CTransBmp&& other) noexcept;
  CTransBmp(const CTransBmp&) = delete;
  CTransBmp& operator=(const CTransBmp&) = delete;

  // Takes ownership of the bitmap, deleting the one held before.
  void Attach(HBITMAP bitmap);
  HBITMAP Detach();
  HBITMAP Handle() const { return bitmap_; }
  int Width() const;
  int Height() const;

  // At natural size, top-left at (x, y); the destination is left unchanged under white pixels.
  void DrawTransparent(HDC dc, int x, int y) const;
  // The same, scaled to width × height (halftone stretching).
  void DrawTransparentStretched(HDC dc, int x, int y, int width, int height) const;

 private:
  // A monochrome bitmap of the same size: white where this bitmap is white, black elsewhere.
  HBITMAP Mask() const;
  void Draw(HDC dc, int x, int y, int width, int height, bool stretched) const;

  HBITMAP bitmap_ = nullptr;
  mutable HBITMAP mask_ = nullptr;
};
