#include "app/tavlo_display.h"

#include <cstring>
#include <string>

namespace {

constexpr Point kDeckOrigin{2, 8};
constexpr int kDeckColumnPitch = 16;
constexpr int kDeckRowPitch = 32;
constexpr int kDeckFaceWidth = 18;
constexpr int kDeckFaceHeight = 32;
constexpr Point kHandOrigin{2, 143};
constexpr int kHandPitch = 11;
constexpr Point kUpcardSlot{197, 143};
constexpr Point kStockSlot{180, 143};
// Where a hint on the upcard, the stock or a hand card points on the panel.
constexpr Point kUpcardArrowPoint{203, 143};
constexpr Point kStockArrowPoint{186, 143};
constexpr int kHandArrowLeft = 8;
// The hinted place falls on pixel (12, 12) of the arrow's picture.
constexpr int kArrowOffset = 12;
// An arrow no new hint renews stays for this many paints when hints are always shown.
constexpr int kArrowPaints = 5;

bool IsSetPointer(const Point& p) {
  return p.x > -1 && p.y > -1;
}

// The notice covers the deck, the part of the panel that tells least while AutoPlay waits; the
// hand and the deadwood below it stay in view.
constexpr Rect kNoticeBox{3, 9, 208, 134};
constexpr int kNoticeColumns = 33;
constexpr Colour kNoticePaper = MakeColour(255, 246, 196);

// Whole words to lines of at most `columns` characters (a longer word gets a line of its own).
std::string WrapWords(const std::string& text, std::size_t columns) {
  std::string wrapped, line, word;
  const auto endLine = [&] {
    if (!line.empty())
      wrapped += (wrapped.empty() ? "" : "\n") + line;
    line.clear();
  };
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ' ') {
      word += text[i];
      continue;
    }
    if (word.empty())
      continue;
    if (!line.empty() && line.size() + 1 + word.size() > columns)
      endLine();
    line += (line.empty() ? "" : " ") + word;
    word.clear();
  }
  endLine();
  return wrapped;
}

const RgbImage& NoticePaper() {
  static const RgbImage paper(kNoticeBox.right - kNoticeBox.left,
                              kNoticeBox.bottom - kNoticeBox.top, kNoticePaper);
  return paper;
}

}  // namespace

int RankGlyphNumber(const CCard& card) {
  const char* at = card.rank != '\0' ? std::strchr(kPanelRankOrder, card.rank) : nullptr;
  if (at == nullptr)
    return 0;
  const int k = static_cast<int>(at - kPanelRankOrder);
  if (card.suit == 'S' || card.suit == 'C')
    return kBlackRankFirst + k;
  if (card.suit == 'H' || card.suit == 'D')
    return kRedRankFirst + k;
  return 0;
}

int SuitSymbolNumber(const CCard& card) {
  switch (card.suit) {
    case 'C':
      return kClubSymbol;
    case 'S':
      return kSpadeSymbol;
    case 'D':
      return kDiamondSymbol;
    case 'H':
      return kHeartSymbol;
    default:
      return 0;
  }
}

TavloDisplay::TavloDisplay(const PanelSource& source, const TableMemory& memory,
                           const ClickPoints& points, const SettingsValues& settings,
                           const PanelPictures& pictures)
    : source_(source), memory_(memory), points_(points), settings_(settings), pictures_(pictures) {}

Point TavloDisplay::ActionPoint(int index) {
  if (index == 0 || index == kPlayAgainButton)
    return {60, 60};
  if (index == kPassButton)
    return {60, 61};
  return {60, 80};
}

void TavloDisplay::Invalidate() const {
  if (invalidate)
    invalidate();
}

void TavloDisplay::SetRecord(const TableRecord& record) {
  record_ = record;
  Invalidate();
}

void TavloDisplay::SetHints(const HintList& hints) {
  paintCounter_ = 0;
  pointers_ = {};
  if (!hints.empty()) {
    const int hint = hints.front();
    if (hint == kSearchedMove) {
      for (int k = 0; k < 2; ++k) {
        const Point result = source_.ResultPoint(k);
        if (!(result == Point{-1, -1}))
          pointers_[k] = result;
      }
    } else if (hint >= 0 && hint < kActionPointCount) {
      pointers_[0] = ActionPoint(hint);
    }
  }
  // A new place to point at starts visible, whatever the blink was doing.
  if (pointers_[0] != previousHintPointers_[0] || pointers_[1] != previousHintPointers_[1])
    blinkShown_ = true;
  previousHintPointers_ = pointers_;
  Invalidate();
}

void TavloDisplay::SetNotice(const std::string& text) {
  if (text == notice_)
    return;
  notice_ = text;
  Invalidate();
}

void TavloDisplay::PaintNotice(PanelCanvas& canvas) const {
  if (notice_.empty())
    return;
  const RgbImage& paper = NoticePaper();
  canvas.CopyRegion(paper, 0, 0, paper.width, paper.height, kNoticeBox.left, kNoticeBox.top);
  canvas.DrawCentredText(
      WrapWords(notice_, kNoticeColumns),
      {kNoticeBox.left + 2, kNoticeBox.top + 3, kNoticeBox.right - 2, kNoticeBox.bottom - 2});
}

void TavloDisplay::Paint(PanelCanvas& canvas) {
  canvas.CopyRegion(Picture(kPanelBackground), kPanelLeftOnBackground, kPanelTopOnBackground,
                    kWidth, kHeight, 0, 0);
  if (!PaintButton(canvas))
    PaintDeck(canvas);
  const CardList displayList = source_.DisplayList();
  PaintHand(canvas, displayList);
  PaintStockAndUpcard(canvas);
  PaintDeadwood(canvas);
  PaintArrows(canvas, displayList);
  PaintNotice(canvas);
  ++paintCounter_;
  blinkShown_ = !blinkShown_;
}

// A button on the table shows its own picture, captured when it was read, instead of the deck.
bool TavloDisplay::PaintButton(PanelCanvas& canvas) const {
  int button = -1;
  for (int i = 0; i <= kLastButtonPosition && button < 0; ++i)
    if (IsSet(record_, i))
      button = i;
  if (button < 0 && IsSet(record_, kPassButton) && pointers_[0] == ActionPoint(kPassButton))
    button = kPassButton;
  if (button < 0)
    return false;
  const RgbImage& image = memory_.actionImages[button];
  if (image.Empty())
    return false;
  const Point at = ActionPoint(button);
  canvas.CopyRegion(image, 0, 0, image.width, image.height, at.x, at.y);
  return true;
}

void TavloDisplay::PaintDeck(PanelCanvas& canvas) const {
  for (int n = 0; n < kDeckSize; ++n) {
    const CCard& entry = memory_.deck[n];
    // The hiding of the user's cards blanks an entry's letters: its place stays empty.
    if (entry.rank == '.' && entry.suit == '.')
      continue;
    const Point cell{kDeckOrigin.x + kDeckColumnPitch * (n % 13),
                     kDeckOrigin.y + kDeckRowPitch * (n / 13)};
    const int face = entry.takenByOpponent                     ? kGreenCard
                     : entry.discardedByOpponent               ? kGreyCardOpponentDiscard
                     : entry.discardedByMe                     ? kGreyCardMyDiscard
                     : settings_.myCardsYellow && entry.inHand ? kYellowCard
                     : entry.helpsOpponent                     ? kBlueCard
                                                               : kWhiteCard;
    canvas.DrawStretchedTransparent(Picture(face), cell.x - 2, cell.y - 2, kDeckFaceWidth,
                                    kDeckFaceHeight);
    canvas.DrawStretchedTransparent(Picture(RankGlyphNumber(entry)), cell.x + 1, cell.y, 11, 11);
    canvas.DrawStretchedTransparent(Picture(SuitSymbolNumber(entry)), cell.x + 2, cell.y + 13, 10,
                                    12);
  }
}

void TavloDisplay::PaintCardSymbols(PanelCanvas& canvas, const CCard& card, Point at) const {
  canvas.DrawTransparent(Picture(RankGlyphNumber(card)), at.x, at.y);
  canvas.DrawTransparent(Picture(SuitSymbolNumber(card)), at.x + 1, at.y + 13);
}

void TavloDisplay::PaintHand(PanelCanvas& canvas, const CardList& displayList) const {
  for (std::size_t k = 0; k < displayList.size(); ++k) {
    const CCard& card = displayList[k];
    if (!card.IsValid())
      continue;  // a gap between melds
    const Point at{kHandOrigin.x + kHandPitch * static_cast<int>(k), kHandOrigin.y};
    canvas.DrawTransparent(Picture(card.helpsOpponent ? kBlueCard : kWhiteCard), at.x - 2,
                           at.y - 2);
    PaintCardSymbols(canvas, card, at);
  }
}

void TavloDisplay::PaintStockAndUpcard(PanelCanvas& canvas) const {
  if (memory_.upcard.IsValid()) {
    canvas.DrawTransparent(Picture(kWhiteCard), kUpcardSlot.x - 2, kUpcardSlot.y - 2);
    PaintCardSymbols(canvas, memory_.upcard, kUpcardSlot);
  }
  if (IsSet(record_, kKnockButton) && pointers_[0] == points_.knockPoint)
    canvas.DrawTransparent(Picture(kKnockCard), kStockSlot.x - 2, kStockSlot.y - 2);
  else if (IsSet(record_, kStockPile))
    canvas.DrawTransparent(Picture(kCardBack), kStockSlot.x - 2, kStockSlot.y - 2);
}

// "dw" over the number, the two lines centred inside the chip's frame.
void TavloDisplay::PaintDeadwood(PanelCanvas& canvas) const {
  const Rect inside{kDeadwoodChip.left + 1, kDeadwoodChip.top + 1, kDeadwoodChip.right,
                    kDeadwoodChip.bottom};  // right and bottom exclusive
  const int height = PanelCanvas::kTextLinePitch + PanelCanvas::kTextHeight;
  const int top = inside.top + (inside.bottom - inside.top - height) / 2;
  canvas.DrawCentredText("dw\n" + std::to_string(source_.ShownDeadwood()),
                         {inside.left, top, inside.right, inside.bottom});
}

Point TavloDisplay::MapToPanel(Point point, const CardList& displayList) const {
  const CCard& upcard = memory_.upcard;
  if (upcard.IsValid() && point == Point{upcard.x, upcard.y})
    return kUpcardArrowPoint;
  if (point == points_.stockPoint || point == points_.knockPoint)
    return kStockArrowPoint;
  if (displayList.empty())
    return point;
  for (const CCard& card : memory_.myHand) {
    if (!(point == Point{card.x, card.y}))
      continue;
    int slot = 0;
    for (std::size_t j = 0; j < displayList.size(); ++j)
      if (point == Point{displayList[j].x, displayList[j].y})
        slot = static_cast<int>(j);
    return {kHandArrowLeft + kHandPitch * slot, kHandOrigin.y};
  }
  return point;
}

void TavloDisplay::PaintArrows(PanelCanvas& canvas, const CardList& displayList) {
  for (Point& pointer : pointers_) {
    if (!IsSetPointer(pointer))
      continue;
    pointer = MapToPanel(pointer, displayList);
    if (blinkShown_ || !settings_.alwaysHint)
      canvas.DrawTransparent(Picture(kHintArrow), pointer.x - kArrowOffset,
                             pointer.y - kArrowOffset);
    if (paintCounter_ > kArrowPaints || !settings_.alwaysHint)
      pointer = {};
  }
}
