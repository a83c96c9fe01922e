#include "vision/template_store.h"

#include "draw/bilinear_scale.h"
#include "vision/png_codec.h"

TemplateStore::TemplateStore(std::span<const EmbeddedPicture> embedded,
                             std::span<const EmbeddedScaledSet> scaledSets) {
  for (const EmbeddedPicture& picture : embedded)
    if (auto image = DecodePng(picture.data, picture.size))
      pictures_[picture.number] = *image;
  for (const EmbeddedScaledSet& set : scaledSets)
    for (const EmbeddedPicture& picture : set.pictures)
      if (auto image = DecodePng(picture.data, picture.size))
        AddCaptured(set.dpi, picture.number, std::move(*image));
  madeWith_ = pictures_;
  capturedMadeWith_ = captured_;
}

void TemplateStore::Restore() {
  const std::lock_guard<std::mutex> lock(scaledMutex_);
  pictures_ = madeWith_;
  captured_ = capturedMadeWith_;
  scaled_.clear();
}

void TemplateStore::AddCaptured(int dpi, int number, RgbImage picture) {
  if (dpi != GameScale::kNaturalDpi && !picture.Empty())
    captured_[{dpi, number}] = std::move(picture);
}

void TemplateStore::UsePictures(GameScale scale, const std::map<int, RgbImage>& pictures) {
  {
    // Pictures made for other scales from the ones replaced are made again.
    const std::lock_guard<std::mutex> lock(scaledMutex_);
    scaled_.clear();
  }
  for (const auto& [number, picture] : pictures) {
    if (!scale.IsNatural()) {
      AddCaptured(scale.dpi, number, picture);
      continue;
    }
    // What was captured of the program's own picture at other scales is not of this look.
    pictures_[number] = picture;
    const int replaced = number;
    std::erase_if(captured_,
                  [replaced](const auto& entry) { return entry.first.second == replaced; });
  }
}

const RgbImage* TemplateStore::Find(int number) const {
  const auto it = pictures_.find(number);
  return it == pictures_.end() ? nullptr : &it->second;
}

const RgbImage* TemplateStore::Find(int number, GameScale scale) const {
  const RgbImage* natural = Find(number);
  if (!natural || scale.IsNatural())
    return natural;
  if (const auto captured = captured_.find({scale.dpi, number}); captured != captured_.end())
    return &captured->second;
  const std::lock_guard lock(scaledMutex_);
  auto& scaled = scaled_[{scale.dpi, number}];
  if (!scaled)
    scaled = std::make_unique<const RgbImage>(
        ScaleBilinear(*natural, scale.Length(natural->width), scale.Length(natural->height)));
  return scaled->Empty() ? nullptr : scaled.get();
}
