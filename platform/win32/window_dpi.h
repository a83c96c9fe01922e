#pragma once

#include <windows.h>

// The DPI a window is drawn at: its own where the system has per-monitor DPI (Windows 10), else
// its monitor's (Windows 8.1), else the system's; 96 when none answers. Looked up at run time,
// so a program still starts on older systems.
int DpiOfWindow(HWND window);
