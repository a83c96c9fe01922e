#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

#include "base/geometry.h"
#include "base/window_handle.h"
#include "vision/glyph_table.h"
#include "vision/screen_capture.h"

// Reads text drawn in one colour from the shared capture: splits it into glyphs and names each
// one by the best template of the current glyph set.
class TextRecog {
 public:
  explicit TextRecog(const ScreenCapture& capture,
                     std::span<const int> glyphTable = ProgramGlyphTable())
      : capture_(capture), glyphTable_(glyphTable) {}
  virtual ~TextRecog() = default;

  void SetContext(WindowHandle window, int originX, int originY, int setId);

  // One character per glyph found in rect, '.' for a glyph no template matches well enough.
  std::string ReadText(const Rect& rect, Colour textColour, Colour backgroundColour,
                       int tolerance) const;

  // The digits of text as a number, negative when text starts with '-'. Other characters are
  // skipped; a value too large for 32 bits is held at the largest one.
  static int ParseNumber(const std::string& text);

  int OriginX() const { return originX_; }
  int OriginY() const { return originY_; }

 private:
  const GlyphSet* Set(int setId) const;

  const ScreenCapture& capture_;
  std::span<const int> glyphTable_;
  mutable std::map<int, std::optional<GlyphSet>> sets_;  // the table, read once per set
  WindowHandle window_ = kNoWindow;
  int originX_ = 0;
  int originY_ = 0;
  int setId_ = 0;
};
