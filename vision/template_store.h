#pragma once

#include <map>
#include <span>

#include "base/rgb_image.h"

// A picture built into the program: its number and its PNG bytes.
struct EmbeddedPicture {
  int number;
  const unsigned char* data;
  std::size_t size;
};

// The program's pictures by number, decoded once. A number that does not exist gives none.
class TemplateStore {
 public:
  TemplateStore() = default;
  explicit TemplateStore(std::map<int, RgbImage> pictures) : pictures_(std::move(pictures)) {}
  // Decodes embedded PNG pictures; one that does not decode is left out.
  explicit TemplateStore(std::span<const EmbeddedPicture> embedded);
  virtual ~TemplateStore() = default;

  const RgbImage* Find(int number) const;

 private:
  std::map<int, RgbImage> pictures_;
};

// The templates built into this program from resources/pictures.
std::span<const EmbeddedPicture> ProgramPictures();
