// support_preview [SECONDS]: the about box, then the bug-report form with sample facts, each
// shown for a few seconds so that screenshots of them can be taken.
#include <cstdlib>

#include "app/win32/about_dialog.h"
#include "app/win32/support_library.h"

namespace {

void CALLBACK CloseForm(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  if (HWND form = FindWindowA(kBugReportClass, kBugReportTitle))
    PostMessageA(form, WM_CLOSE, 0, 0);
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 3;
  HWND about = CreateAboutBox(nullptr, ProgramLinks(), [](const std::string&) {});
  if (about == nullptr)
    return 1;
  ShowWindow(about, SW_SHOW);
  const DWORD end = GetTickCount() + static_cast<DWORD>(seconds) * 1000;
  MSG message;
  while (GetTickCount() < end && IsWindow(about)) {
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (!IsDialogMessageA(about, &message)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
      }
    }
    Sleep(20);
  }
  if (IsWindow(about))
    DestroyWindow(about);

  BugReportFacts facts;
  facts.screenOrigin = "Screen: 1:212,96";
  facts.saveAs = [](HWND) { return std::string(); };
  SetTimer(nullptr, 0, static_cast<UINT>(seconds) * 1000, CloseForm);
  BugReport("hlpmenu", nullptr, facts);
  return 0;
}
