#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/rgb_image.h"
#include "desktop/look_watch.h"
#include "platform/platform.h"
#include "vision/look.h"

// What the "Learn this site's look…" window shows and does, drawn by the Windows window and
// clicked through it. It finds the game's window, has the user confirm (or click) the table's
// emblem, then watches the user play by hand: each shape it sees is shown once to be named with
// one click (a name it proposes is taken with one click for all), each screen it cannot tell is
// asked once, and what it still lacks is listed under a progress bar. Once the card table is
// learned the look is saved, read with at once, and learned on as new screens show.

enum class FormItemKind { kText, kButton, kProgress, kShape, kPicture };

// One thing the window draws, in its client area's pixels at 100 %.
struct FormItem {
  FormItemKind kind = FormItemKind::kText;
  Rect rect;
  std::string text;
  int id = 0;  // a button's, for Press
  bool enabled = true;
  bool marked = false;  // a button of the proposed name
  int percent = 0;      // a progress bar's
  const Shape* shape = nullptr;
  RgbImage picture;  // a cut of the game, for the emblem's place
};

class LearningForm {
 public:
  // What the form needs of the program: the game's window as the locator finds it, the look
  // read with now (none for the built-in one), and saving a learned look (which reads with it at
  // once): the error that stopped the save, or empty.
  struct Parts {
    Platform& platform;
    std::function<WindowHandle()> findGame;
    std::function<const Look*()> currentLook;
    std::function<std::string(const Look&)> save;
  };
  // The buttons, by id; a name button's id is kNameFirst plus the name's character.
  enum ButtonId {
    kYes = 1,
    kNo,
    kAcceptProposals,
    kSave,
    kClose,
    kNameFirst = 1000,
  };
  static constexpr int kWidth = 420;
  static constexpr int kHeight = 340;
  static constexpr int kTickMs = 250;
  static constexpr char kTitle[] = "Learn this site's look";
  static constexpr char kLookName[] = "learned";

  explicit LearningForm(const Parts& parts);

  void Tick();
  void Press(int id);
  std::vector<FormItem> Items() const;

  bool Closed() const { return closed_; }
  bool Saved() const { return saved_; }
  int Presses() const { return presses_; }
  const LookWatch* Watch() const { return watch_.get(); }
  // The emblem's place proposed, in the game window's coordinates, while it awaits a yes.
  std::optional<Point> ProposedOrigin() const {
    return stage_ == Stage::kConfirmOrigin ? proposed_ : std::nullopt;
  }

 private:
  enum class Stage { kFindGame, kConfirmOrigin, kClickEmblem, kWatching };
  void FindGame();
  void WaitForEmblemClick();
  void SaveLook();
  void AddNameButtons(std::vector<FormItem>& items, const Shape& shape, int top) const;

  Parts parts_;
  Stage stage_ = Stage::kFindGame;
  std::unique_ptr<LookWatch> watch_;
  std::optional<Point> proposed_;
  RgbImage emblemCut_;
  bool wasButtonDown_ = false;
  bool saved_ = false;
  bool closed_ = false;
  std::size_t savedPictures_ = 0;
  std::string problem_;
  int presses_ = 0;
};
