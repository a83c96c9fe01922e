#pragma once

#include <cstdint>

#include "draw/paint.h"

// The green baize of the table: mottled dye, a fine twill weave, fibre grain and a lamp's light
// falling off toward the rail. The same seed gives the same cloth.
void PaintFelt(RgbImage& image, const Rect& area, std::uint32_t seed);

// A deterministic 32-bit hash of a position and a seed, for textures.
std::uint32_t TextureHash(int x, int y, std::uint32_t seed);
