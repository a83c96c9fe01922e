#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

#include "base/game_scale.h"
#include "base/geometry.h"
#include "base/window_handle.h"
#include "vision/glyph_splitter.h"
#include "vision/glyph_table.h"
#include "vision/ink_rule.h"
#include "vision/scaled_sets.h"
#include "vision/screen_capture.h"

// Reads text from the shared capture: cuts each ink group's text out of a rectangle, splits it
// into glyphs and names each one by the templates of the current glyph set. A glyph is named only
// when its best character leads every other one by the set's margin; a close call is unread.
class TextRecog {
 public:
  // At a scale with a table of its own in scaledTables, that table is read as it is; at any
  // other the glyphs are made from glyphTable's.
  explicit TextRecog(const ScreenCapture& capture,
                     std::span<const int> glyphTable = ProgramGlyphTable(),
                     const ScaledGlyphTables& scaledTables = ProgramScaledGlyphTables())
      : capture_(capture), glyphTable_(glyphTable), scaledTables_(&scaledTables) {}
  virtual ~TextRecog() = default;

  void SetContext(WindowHandle window, int originX, int originY, int setId);
  // Reads with other tables from now on (a look chosen); both must outlive the reader.
  void UseTables(std::span<const int> glyphTable, const ScaledGlyphTables& scaledTables);
  // The scale the game is drawn at; glyphs are matched against the set made for it.
  void SetScale(GameScale scale) { scale_ = scale; }

  // One character per glyph found in rect, group by group in the order given, '.' for a glyph
  // no template names clearly. Two pieces parted by a thin gap (a thin stroke lost to the edge
  // of the ink) are read as one glyph when together they match better than either alone.
  std::string ReadText(const Rect& rect, std::span<const InkGroup> groups) const;

  // The digits of text as a number, negative when text starts with '-'. Other characters are
  // skipped; a value too large for 32 bits is held at the largest one.
  static int ParseNumber(const std::string& text);

  int OriginX() const { return originX_; }
  int OriginY() const { return originY_; }

 private:
  // A set as read at one scale: one at another scale than 100 % is made from the 100 % one, for
  // the ink it is read in, where no table was captured there.
  struct SetKey {
    int setId;
    int dpi;
    Colour ink;
    Colour face;
    auto operator<=>(const SetKey&) const = default;
  };
  std::string ReadGroup(const InkMask& mask, const GlyphSet* set) const;
  const GlyphSet* Set(const SetKey& key) const;

  const ScreenCapture& capture_;
  std::span<const int> glyphTable_;
  const ScaledGlyphTables* scaledTables_;
  mutable std::map<SetKey, std::optional<GlyphSet>> sets_;  // each made once
  GameScale scale_;
  WindowHandle window_ = kNoWindow;
  int originX_ = 0;
  int originY_ = 0;
  int setId_ = 0;
};
