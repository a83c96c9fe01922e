#pragma once

#include <cstdint>

// A top-level or child window of the desktop, as an opaque number; 0 is no window.
using WindowHandle = std::uintptr_t;
inline constexpr WindowHandle kNoWindow = 0;
