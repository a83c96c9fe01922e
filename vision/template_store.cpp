#include "vision/template_store.h"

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
