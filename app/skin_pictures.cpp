#include "app/skin_pictures.h"

#include "app/button_faces.h"
#include "app/panel_pictures.h"

const std::map<int, RgbImage>& SkinPictures() {
  // Drawn once, on first use; the pictures never change while the program runs.
  static const std::map<int, RgbImage> pictures = [] {
    std::map<int, RgbImage> all = DrawPanelPictures();
    all.merge(DrawButtonFaces());
    return all;
  }();
  return pictures;
}

const RgbImage& SkinPicture(int number) {
  return PanelPictureOf(SkinPictures(), number);
}
