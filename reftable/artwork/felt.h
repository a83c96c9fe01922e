#pragma once

#include <cstdint>

#include "draw/paint.h"
#include "reftable/artwork/table_look.h"

// The baize of the table, green in the classic look and blue in the second: mottled dye, a fine
// twill weave, fibre grain and a lamp's light falling off toward the rail. The same seed gives the
// same cloth.
void PaintFelt(RgbImage& image, const Rect& area, std::uint32_t seed, TableLook look);

// A deterministic 32-bit hash of a position and a seed, for textures.
std::uint32_t TextureHash(int x, int y, std::uint32_t seed);
