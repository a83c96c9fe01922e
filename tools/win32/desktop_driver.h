#pragma once

// Driving the project's Windows programs as a user does: finding their windows, clicking with
// the real pointer, pressing keys, and looking at what the screen shows.
#include <windows.h>

#include <functional>
#include <string>

#include "app/button_faces.h"
#include "base/rgb_image.h"

// Polls `condition` every 100 ms for up to `ms`; its last answer.
bool WaitFor(int ms, const std::function<bool()>& condition);

// A visible top-level window of that class (any when null) and title, waited for up to `ms`;
// null when none came.
HWND WaitForWindow(const char* windowClass, const char* title, int ms);

// The texts of a message box's controls, one after another: its message and its buttons.
std::string MessageBoxText(HWND box);

RECT ScreenRectOf(HWND window);
RgbImage GrabScreenRect(const RECT& rect);
RgbImage GrabClient(HWND window);
// The whole screen as a PNG file `name`.png in `folder` (a Windows path), made if missing.
bool SaveScreenshot(const std::string& folder, const std::string& name);

// A user's left click with the real pointer, at a point or at a control's centre.
void ClickAt(POINT point);
void ClickOn(HWND control);
void PressKey(WORD virtualKey);

// Whether the button shows one of the set's faces (normal, hover or pressed), pixel for pixel.
bool ShowsFaces(HWND button, const ButtonFaceSet& faces);

// Tavlo's main window, and AutoPlay switched on with a click on its button; AutoPlay is only
// taken once Tavlo has found the game, so the click is repeated until the Stop face shows.
HWND WaitForTavlo(int ms);
// What Tavlo's status line and notice say, as its window keeps them for other programs.
std::string TavloStatus(HWND tavlo);
bool SwitchAutoPlay(HWND tavlo, bool on, int ms);
