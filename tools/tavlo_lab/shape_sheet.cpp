#include "tools/tavlo_lab/shape_sheet.h"

#include <algorithm>

#include "draw/paint.h"
#include "draw/pixel_font.h"

namespace {

constexpr int kEnlarge = 4;
constexpr int kColumns = 8;
constexpr int kCellWidth = 120;
constexpr int kCellHeight = 130;
constexpr Colour kPaper = MakeColour(255, 255, 255);
constexpr Colour kInk = MakeColour(0, 0, 0);
constexpr Colour kRule = MakeColour(190, 190, 190);
constexpr Colour kProposed = MakeColour(0, 110, 0);

void DrawGlyph(RgbImage& sheet, const GlyphImage& glyph, int left, int top) {
  for (std::size_t y = 0; y < glyph.rows.size(); ++y)
    for (std::size_t x = 0; x < glyph.rows[y].size(); ++x)
      if (glyph.rows[y][x])
        FillRect(sheet,
                 {left + static_cast<int>(x) * kEnlarge, top + static_cast<int>(y) * kEnlarge,
                  left + static_cast<int>(x + 1) * kEnlarge - 1,
                  top + static_cast<int>(y + 1) * kEnlarge - 1},
                 kInk);
}

std::string ProposalText(const Shape& shape) {
  if (!shape.proposal)
    return "?";
  return *shape.proposal == 'T' && shape.kind == ShapeKind::kRank ? "10"
                                                                  : std::string(1, *shape.proposal);
}

}  // namespace

RgbImage ShapeSheetPicture(const LookLearning& learning) {
  const std::vector<Shape>& shapes = learning.Shapes();
  const int count = std::max<int>(1, static_cast<int>(shapes.size()));
  const int rows = (count + kColumns - 1) / kColumns;
  RgbImage sheet(kColumns * kCellWidth, rows * kCellHeight);
  FillRect(sheet, {0, 0, sheet.width - 1, sheet.height - 1}, kPaper);
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const Shape& shape = shapes[i];
    const int left = static_cast<int>(i % kColumns) * kCellWidth;
    const int top = static_cast<int>(i / kColumns) * kCellHeight;
    FrameRect(sheet, {left, top, left + kCellWidth - 1, top + kCellHeight - 1}, kRule);
    DrawDigits(sheet, left + 4, top + 4, std::to_string(shape.id), kInk);
    const std::string proposal = ProposalText(shape);
    if (proposal != "?")
      DrawLabel(sheet, left + kCellWidth - 6 - LabelWidth(proposal), top + 4, proposal, kProposed);
    int x = left + 8;
    for (const GlyphImage& glyph : shape.glyphs) {
      DrawGlyph(sheet, glyph, x, top + 20);
      x += (glyph.rows.empty() ? 0 : static_cast<int>(glyph.rows[0].size())) * kEnlarge + 6;
    }
  }
  return sheet;
}

std::string ShapeSheetText(const LookLearning& learning, const std::vector<SheetScreen>& screens) {
  std::string text =
      "# The distinct shapes, boxed and numbered in sheet.png, and the screens. A names file\n"
      "# answers with one \"ID NAME\" (A 2-9 10 J Q K, H S D C, 0-9) or \"FILE STATE\" a line;\n"
      "# a shape or screen it leaves out takes its proposal.\n# States:";
  for (const ScreenState& state : ScreenStates())
    text.append(" ").append(state.name);
  text += "\n";
  for (const Shape& shape : learning.Shapes())
    text.append(ShapeKindName(shape.kind))
        .append(" ")
        .append(std::to_string(shape.id))
        .append(" proposed ")
        .append(ProposalText(shape))
        .append(" seen ")
        .append(std::to_string(shape.seen))
        .append(" first ")
        .append(shape.firstSeen)
        .append("\n");
  for (const SheetScreen& screen : screens) {
    const ScreenState* state = screen.proposal.state;
    text.append("screen ")
        .append(screen.file)
        .append(" proposed ")
        .append(state ? std::string(state->name) : "?");
    if (!state)
      text.append("  # not told: which of the states is it?");
    std::string changed;
    for (int number : screen.proposal.changed)
      changed.append(changed.empty() ? "" : ",").append(std::to_string(number));
    if (!changed.empty())
      text.append("  # changed since: ").append(changed);
    text.append("\n");
  }
  return text;
}
