#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "app/bug_report_text.h"
#include "app/program_links.h"

// The program's own support layer: its instructions, its web pages and a bug-report form. Every
// address goes to the shell only when it is an http:// or https:// address.

// Opens a file or address with the program the shell has for it; false when the shell found none.
bool OpenWithShell(const std::string& target);
// Opens a web address in the default browser; false, without opening anything, for any other
// text, and false when no browser took it.
bool OpenWebAddress(const std::string& address);

// The instructions page, shipped inside the executable, written to the user's temp folder and
// opened there; where that fails, a message says why and where the page is.
void HelpFile();
// Writes the instructions page out; its path, or empty when it could not be written.
std::string ExtractHelpFile();
// The instructions page as shipped; empty when the executable carries none.
std::string HelpFileText();

void Forum(const ProgramLinks& links = LoadProgramLinks());
void RequestAFeature(const ProgramLinks& links = LoadProgramLinks());
void OpenRoomPage(const ProgramLinks& links = LoadProgramLinks());

// Writes `bytes` to `path` through a fresh temporary file beside it that then replaces `path`:
// an existing file is never half-written, and a link or file in the way is replaced rather than
// written through. False when nothing was written.
bool WriteFileAtomically(const std::string& path, const std::string& bytes);

// What the bug-report form shows and where it saves.
struct BugReportFacts {
  std::string version = kProgramVersion;
  // The status text "Screen: kind:x,y" of the located game, empty when none is located.
  std::string screenOrigin;
  // The window the form is modal to, disabled while it is open; null: the thread's active window.
  HWND owner = nullptr;
  // Asks where to save the report; empty to not save. Null: the system's save-file dialog.
  std::function<std::string(HWND form)> saveAs;
};

// Control numbers of the form, for whoever drives it.
enum BugReportControl {
  kBugReportDescription = 101,
  kBugReportVersion = 102,
  kBugReportOrigin = 103,
  kBugReportAttach = 104,
  kBugReportStatus = 105,
  kBugReportSave = IDOK,
  kBugReportClose = IDCANCEL,
};

inline constexpr const char* kBugReportClass = "libBRDlg";
inline constexpr const char* kBugReportTitle = "Send Bug Report";

// The files a save wrote, report first; empty when the user saved nothing.
using BugReportFiles = std::vector<std::string>;

// Shows the bug-report form until the user closes it. The form is a top-level window of class
// kBugReportClass titled kBugReportTitle for its whole life (the play cycle pauses while it
// exists), runs its own message loop so the owner's timers keep ticking, and sends nothing
// anywhere: the user saves a text report, and with it a screenshot of `gameWindow` as it was
// when the form opened.
BugReportFiles BugReport(const char* topic, HWND gameWindow, const BugReportFacts& facts = {});
