#include "vision/template_store.h"

#include "draw/bilinear_scale.h"
#include "vision/png_codec.h"

TemplateStore::TemplateStore(std::span<const EmbeddedPicture> embedded) {
  for (const EmbeddedPicture& picture : embedded)
    if (auto image = DecodePng(picture.data, picture.size))
      pictures_[picture.number] = *image;
}

const RgbImage* TemplateStore::Find(int number) const {
  const auto it = pictures_.find(number);
  return it == pictures_.end() ? nullptr : &it->second;
}

const RgbImage* TemplateStore::Find(int number, GameScale scale) const {
  const RgbImage* natural = Find(number);
  if (!natural || scale.IsNatural())
    return natural;
  const std::lock_guard lock(scaledMutex_);
  auto& scaled = scaled_[{scale.dpi, number}];
  if (!scaled)
    scaled = std::make_unique<const RgbImage>(
        ScaleBilinear(*natural, scale.Length(natural->width), scale.Length(natural->height)));
  return scaled->Empty() ? nullptr : scaled.get();
}
