#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "app/program_links.h"

// The about box (dialog 100): the program's icon, name and rights line, our website and support
// contact as blue links, and two small-print notices. A click on a link opens its address.

// Opens an address; the real one hands web addresses to the browser.
using OpenAddress = std::function<void(const std::string& address)>;

// Modal; returns when the user closes the box.
void ShowAboutBox(HWND owner, const ProgramLinks& links = LoadProgramLinks());
// Modeless, for tests and previews; the box destroys itself when closed.
HWND CreateAboutBox(HWND owner, const ProgramLinks& links, OpenAddress open);
