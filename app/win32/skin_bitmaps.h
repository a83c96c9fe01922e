#pragma once

#include <windows.h>

#include "base/rgb_image.h"

// The skin's bitmaps come from the pictures drawn by code (app/skin_pictures.h), not from bitmap
// resources: a number that the resources would give to LoadBitmap names the same picture here.

// A 24-bit DIB section holding the picture; null for an empty picture. The caller deletes it.
HBITMAP CreateBitmapOfPicture(const RgbImage& picture);
// The skin's picture of that resource number as a bitmap; null when there is none.
HBITMAP LoadSkinBitmap(int number);
// A bitmap's pixels, read through a 32-bit DIB; empty when it cannot be read.
RgbImage PictureOfBitmap(HBITMAP bitmap);
