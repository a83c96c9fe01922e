#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <utility>

#include "base/game_scale.h"
#include "base/rgb_image.h"
#include "vision/embedded_picture.h"
#include "vision/scaled_sets.h"

// The program's pictures by number, decoded once. A number that does not exist gives none.
class TemplateStore {
 public:
  TemplateStore() = default;
  explicit TemplateStore(std::map<int, RgbImage> pictures)
      : pictures_(std::move(pictures)), madeWith_(pictures_) {}
  // Decodes embedded PNG pictures, and those of the sets captured at display scales; one that
  // does not decode is left out.
  explicit TemplateStore(std::span<const EmbeddedPicture> embedded,
                         std::span<const EmbeddedScaledSet> scaledSets = {});
  virtual ~TemplateStore() = default;

  const RgbImage* Find(int number) const;
  // The picture as the game shows it at a scale: at 100 % the picture itself; otherwise the one
  // captured at that scale, or else it enlarged the way the browser enlarges the page
  // (bilinear), made at the first call and kept.
  const RgbImage* Find(int number, GameScale scale) const;
  // A picture captured from the game at a DPI other than 96.
  void AddCaptured(int dpi, int number, RgbImage picture);
  // Pictures of a look captured at a scale, read with in place of the program's own: at 100 %
  // they replace them (and the pictures for other scales are made from them), elsewhere they
  // are the ones captured at that scale. Called before any search.
  void UsePictures(GameScale scale, const std::map<int, RgbImage>& pictures);
  // The pictures it was made with again, as though just made: the look used since is gone.
  void Restore();

 private:
  std::map<int, RgbImage> pictures_;
  std::map<std::pair<int, int>, RgbImage> captured_;  // by DPI and number
  std::map<int, RgbImage> madeWith_;
  std::map<std::pair<int, int>, RgbImage> capturedMadeWith_;
  // By DPI and number; a picture once made stays where it is, so pointers to it stay good.
  mutable std::map<std::pair<int, int>, std::unique_ptr<const RgbImage>> scaled_;
  mutable std::mutex scaledMutex_;
};

// The templates built into this program from resources/pictures.
std::span<const EmbeddedPicture> ProgramPictures();
