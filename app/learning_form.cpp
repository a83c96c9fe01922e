#include "app/learning_form.h"

#include <sstream>

#include "desktop/window_capture.h"
#include "vision/pixel_probes.h"
#include "vision/teaching_refusal.h"

namespace {

constexpr int kMargin = 16;
constexpr int kButtonHeight = 26;
constexpr int kNameButtonWidth = 40;
constexpr int kNameButtonGap = 6;
// The emblem's surroundings shown to confirm it, in page pixels either way.
constexpr int kEmblemReach = 30;
// What the still-to-see line names at most.
constexpr std::size_t kStillToSeeShown = 5;
constexpr int kVirtualKeyLeftButton = 0x01;

std::string NameLabel(ShapeKind kind, char name) {
  if (kind == ShapeKind::kRank && name == 'T')
    return "10";
  if (kind == ShapeKind::kSuit)
    return name == 'H' ? "\u2665" : name == 'S' ? "\u2660" : name == 'D' ? "\u2666" : "\u2663";
  return std::string(1, name);
}

FormItem Text(const Rect& rect, const std::string& text) {
  FormItem item;
  item.rect = rect;
  item.text = text;
  return item;
}

FormItem Button(const Rect& rect, const std::string& text, int id, bool enabled = true) {
  FormItem item;
  item.kind = FormItemKind::kButton;
  item.rect = rect;
  item.text = text;
  item.id = id;
  item.enabled = enabled;
  return item;
}

// The shape ids a refusal names ("rank shape 12 or suit shape 3"): to be named again.
std::vector<int> ShapesNamedIn(const std::string& text) {
  std::vector<int> ids;
  std::istringstream words(text);
  std::string previous;
  for (std::string word; words >> word; previous = word)
    if (previous == "shape" && !word.empty() && std::isdigit(static_cast<unsigned char>(word[0])))
      ids.push_back(std::stoi(word));
  return ids;
}

}  // namespace

LearningForm::LearningForm(const Parts& parts) : parts_(parts) {}

// The game's window, then its card table: the emblem is proposed (or asked for) where a card
// table shows, so that the picture around it shows the table's corner.
void LearningForm::FindGame() {
  if (!watch_) {
    const WindowHandle game = parts_.findGame();
    if (game == kNoWindow)
      return;
    watch_ = std::make_unique<LookWatch>(
        parts_.platform, game, GameScale{parts_.platform.WindowDpi(game)}, parts_.currentLook());
  }
  ScreenCapture capture;
  if (!CaptureWindowArea(parts_.platform, watch_->Game(), capture))
    return;
  proposed_ = watch_->ProposedOrigin();
  if (!proposed_) {
    stage_ = Stage::kClickEmblem;
    return;
  }
  const CardsShown shown = CardsOnTable(capture.image, *proposed_, watch_->Scale());
  if (!shown.OfACardTable())
    return;
  stage_ = Stage::kConfirmOrigin;
  const int reach = watch_->Scale().Length(kEmblemReach);
  emblemCut_ = CutRect(capture.image, {proposed_->x - reach, proposed_->y - reach,
                                       proposed_->x + reach, proposed_->y + reach});
}

// The user's click in the game's window, at the emblem: the press seen at a tick, its place
// taken where the pointer is.
void LearningForm::WaitForEmblemClick() {
  Platform& platform = parts_.platform;
  const bool down = platform.IsKeyDown(kVirtualKeyLeftButton);
  const bool pressed = down && !wasButtonDown_;
  wasButtonDown_ = down;
  Rect window;
  if (!pressed || !platform.WindowRect(watch_->Game(), window))
    return;
  const Point cursor = platform.CursorPos();
  if (cursor.x < window.left || cursor.x > window.right || cursor.y < window.top ||
      cursor.y > window.bottom)
    return;
  watch_->SetOrigin({cursor.x - window.left, cursor.y - window.top});
  stage_ = Stage::kWatching;
}

void LearningForm::Tick() {
  switch (stage_) {
    case Stage::kFindGame:
      return FindGame();
    case Stage::kConfirmOrigin:
      return;
    case Stage::kClickEmblem:
      return WaitForEmblemClick();
    case Stage::kWatching:
      watch_->Watch();
      // Screens learned since the save go into the look as they come.
      if (saved_ && watch_->PicturesTaken() > savedPictures_ && !watch_->NextUnnamed())
        SaveLook();
      return;
  }
}

void LearningForm::SaveLook() {
  try {
    const Look look = watch_->LearnedLook(kLookName);
    problem_ = parts_.save(look);
  } catch (const TeachingRefusal& refusal) {
    problem_ = refusal.what();
    for (int id : ShapesNamedIn(problem_))
      watch_->Unname(id);
    return;
  }
  if (problem_.empty()) {
    saved_ = true;
    savedPictures_ = watch_->PicturesTaken();
  }
}

void LearningForm::Press(int id) {
  ++presses_;
  if (id == kClose) {
    closed_ = true;
    return;
  }
  if (stage_ == Stage::kConfirmOrigin) {
    if (id == kYes) {
      watch_->SetOrigin(*proposed_);
      stage_ = Stage::kWatching;
    } else if (id == kNo) {
      stage_ = Stage::kClickEmblem;
      wasButtonDown_ = true;  // the press on this button is not the emblem's
    }
    return;
  }
  if (stage_ != Stage::kWatching)
    return;
  if ((id == kYes || id == kNo) && !watch_->Question().empty()) {
    watch_->Answer(id == kYes);
  } else if (id == kAcceptProposals) {
    watch_->AcceptProposals();
  } else if (id == kSave) {
    SaveLook();
  } else if (id >= kNameFirst) {
    if (const Shape* shape = watch_->NextUnnamed())
      watch_->Name(shape->id, static_cast<char>(id - kNameFirst));
  }
}

void LearningForm::AddNameButtons(std::vector<FormItem>& items, const Shape& shape, int top) const {
  const std::string names = ShapeAlphabet(shape.kind);
  const int perRow = 7;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int left = kMargin + static_cast<int>(i % perRow) * (kNameButtonWidth + kNameButtonGap);
    const int row = top + static_cast<int>(i / perRow) * (kButtonHeight + kNameButtonGap);
    FormItem button = Button({left, row, left + kNameButtonWidth - 1, row + kButtonHeight - 1},
                             NameLabel(shape.kind, names[i]), kNameFirst + names[i]);
    button.marked = shape.proposal == names[i];
    items.push_back(button);
  }
}

std::vector<FormItem> LearningForm::Items() const {
  std::vector<FormItem> items;
  const int right = kWidth - kMargin;
  items.push_back(Button({kMargin, kHeight - 40, kMargin + 100, kHeight - 40 + kButtonHeight - 1},
                         "Close", kClose));
  switch (stage_) {
    case Stage::kFindGame:
      items.push_back(Text({kMargin, 16, right, 80},
                           watch_ ? "Start a game in the browser, against the robot if you like: "
                                    "Tavlo looks for its card table."
                                  : "Open the game in the browser: Tavlo looks for its window."));
      return items;
    case Stage::kConfirmOrigin: {
      FormItem picture;
      picture.kind = FormItemKind::kPicture;
      picture.rect = {kMargin, 16, kMargin + 121, 16 + 121};
      picture.picture = emblemCut_;
      items.push_back(picture);
      items.push_back(Text({160, 16, right, 96},
                           "Is this the table's emblem, at the top left of the card table, "
                           "in the middle of the picture?"));
      items.push_back(Button({160, 104, 250, 104 + kButtonHeight - 1}, "Yes", kYes));
      items.push_back(
          Button({260, 104, right, 104 + kButtonHeight - 1}, "No, I will click it", kNo));
      return items;
    }
    case Stage::kClickEmblem:
      items.push_back(Text({kMargin, 16, right, 80},
                           "Click the centre of the table's emblem in the browser window."));
      return items;
    case Stage::kWatching:
      break;
  }
  const LookWatch& watch = *watch_;
  items.push_back(Text({kMargin, 6, right, 38},
                       saved_ ? "Tavlo reads the game with this look, and learns each screen it "
                                "has not seen yet when it shows."
                              : "Play a few hands by hand: Tavlo watches the table."));
  FormItem progress;
  progress.kind = FormItemKind::kProgress;
  progress.rect = {kMargin, 42, right, 55};
  progress.percent = watch.ProgressPercent();
  items.push_back(progress);
  std::string still;
  const std::vector<std::string> lacking = watch.StillToSee();
  for (std::size_t i = 0; i < lacking.size() && i < kStillToSeeShown; ++i)
    still += (i ? ", " : "") + lacking[i];
  if (lacking.size() > kStillToSeeShown)
    still += ", ...";
  items.push_back(Text({kMargin, 60, right, 92}, lacking.empty()
                                                     ? "Tavlo has seen everything it reads."
                                                     : "Still to see: " + still));
  if (!watch.Question().empty()) {
    items.push_back(Text({kMargin, 100, right, 130}, watch.Question()));
    items.push_back(Button({kMargin, 136, kMargin + 90, 136 + kButtonHeight - 1}, "Yes", kYes));
    items.push_back(
        Button({kMargin + 100, 136, kMargin + 190, 136 + kButtonHeight - 1}, "No", kNo));
  } else if (const Shape* shape = watch.NextUnnamed()) {
    FormItem glyph;
    glyph.kind = FormItemKind::kShape;
    glyph.rect = {kMargin, 96, kMargin + 59, 96 + 59};
    glyph.shape = shape;
    items.push_back(glyph);
    items.push_back(Text({kMargin + 72, 96, right, 150}, "Which " + ShapeKindName(shape->kind) +
                                                             " is this? First seen at " +
                                                             shape->firstSeen + "."));
    AddNameButtons(items, *shape, 162);
    int proposed = 0;
    for (const Shape& s : watch.Learning().Shapes())
      proposed += s.proposal && !watch.NameOf(s.id);
    if (proposed > 0)
      items.push_back(Button({kMargin, 230, kMargin + 220, 230 + kButtonHeight - 1},
                             "Take the proposed names (" + std::to_string(proposed) + ")",
                             kAcceptProposals));
  }
  if (!problem_.empty())
    items.push_back(Text({kMargin, 262, right, 294}, problem_));
  items.push_back(Button({right - 150, kHeight - 40, right, kHeight - 40 + kButtonHeight - 1},
                         saved_ ? "Saved" : "Save and play", kSave,
                         !saved_ && watch.CardTableLearned()));
  return items;
}
