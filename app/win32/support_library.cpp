#include "app/win32/support_library.h"

#include <commdlg.h>
#include <shellapi.h>

#include <cstring>

#include "settings/program_path.h"

namespace {

constexpr const char* kHelpResourceName = "INSTRUCTIONS";
constexpr const char* kHelpFileName = "tavlo-instructions.html";

std::string WindowText(HWND window) {
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The game window's pixels as the user sees them; for a minimised or hidden window, what it
// paints of itself. Empty when there is nothing to take.
RgbImage CaptureWindow(HWND window) {
  RECT rect;
  if (window == nullptr || !IsWindow(window) || !GetWindowRect(window, &rect))
    return {};
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
    return {};

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  RgbImage image;
  if (bitmap != nullptr && memory != nullptr) {
    HGDIOBJ old = SelectObject(memory, bitmap);
    // A browser draws through the graphics card, which PrintWindow often sees as black, so a
    // window on screen is taken from the screen.
    const bool drawn = IsIconic(window) || !IsWindowVisible(window)
                           ? PrintWindow(window, memory, 0) != FALSE
                           : BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top,
                                    SRCCOPY | CAPTUREBLT) != FALSE;
    GdiFlush();
    if (drawn) {
      image = RgbImage(width, height);
      const auto* pixel = static_cast<const std::uint32_t*>(bits);
      for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint32_t p = pixel[i];  // 0x00RRGGBB
        image.pixels[i] = MakeColour((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
      }
    }
    SelectObject(memory, old);
  }
  if (bitmap != nullptr)
    DeleteObject(bitmap);
  if (memory != nullptr)
    DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return image;
}

std::string AskSavePath(HWND form) {
  char file[MAX_PATH] = "tavlo-bug-report.txt";
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = form;
  dialog.lpstrFilter = "Text files (*.txt)\0*.txt\0All files (*.*)\0*.*\0";
  dialog.lpstrFile = file;
  dialog.nMaxFile = MAX_PATH;
  dialog.lpstrDefExt = "txt";
  dialog.lpstrTitle = "Save Bug Report";
  dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
  return GetSaveFileNameA(&dialog) ? std::string(file) : std::string();
}

// --- The bug-report form ---------------------------------------------------------------------

struct BugReportForm {
  std::string topic;
  const BugReportFacts* facts = nullptr;
  RgbImage screenshot;
  HFONT font = nullptr;
  HWND window = nullptr;
  bool done = false;
  BugReportFiles saved;
};

constexpr int kFormWidth = 440;
constexpr int kFormHeight = 344;

struct ControlPlace {
  const char* className;
  const char* text;
  int id;
  DWORD style;
  DWORD exStyle;
  int x, y, width, height;
};

void CreateControls(BugReportForm& form, HWND window) {
  const bool haveScreenshot = !form.screenshot.Empty();
  const std::string origin = ScreenOriginText(form.facts->screenOrigin);
  const DWORD readOnly = WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL;
  const ControlPlace places[] = {
      {"STATIC", "What went wrong, and what did you expect to happen?", -1, SS_LEFT, 0, 12, 12, 416,
       18},
      {"EDIT", "", kBugReportDescription,
       WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, WS_EX_CLIENTEDGE,
       12, 32, 416, 150},
      {"STATIC", "Program version:", -1, SS_LEFT, 0, 12, 197, 110, 18},
      {"EDIT", form.facts->version.c_str(), kBugReportVersion, readOnly, WS_EX_CLIENTEDGE, 128, 194,
       300, 22},
      {"STATIC", "Game screen:", -1, SS_LEFT, 0, 12, 225, 110, 18},
      {"EDIT", origin.c_str(), kBugReportOrigin, readOnly, WS_EX_CLIENTEDGE, 128, 222, 300, 22},
      {"BUTTON", "Attach a screenshot of the game window", kBugReportAttach,
       WS_TABSTOP | BS_AUTOCHECKBOX, 0, 12, 252, 416, 20},
      {"STATIC", "Nothing is sent anywhere: the report is saved to a file you choose.",
       kBugReportStatus, SS_LEFT, 0, 12, 276, 416, 32},
      {"BUTTON", "Save...", kBugReportSave, WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 248, 310, 86, 26},
      {"BUTTON", "Cancel", kBugReportClose, WS_TABSTOP | BS_PUSHBUTTON, 0, 342, 310, 86, 26},
  };
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  for (const ControlPlace& p : places) {
    HWND control = CreateWindowExA(
        p.exStyle, p.className, p.text, WS_CHILD | WS_VISIBLE | p.style, MulDiv(p.x, dpi, 96),
        MulDiv(p.y, dpi, 96), MulDiv(p.width, dpi, 96), MulDiv(p.height, dpi, 96), window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(p.id)), GetModuleHandleA(nullptr), nullptr);
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(form.font), FALSE);
  }
  CheckDlgButton(window, kBugReportAttach, haveScreenshot ? BST_CHECKED : BST_UNCHECKED);
  EnableWindow(GetDlgItem(window, kBugReportAttach), haveScreenshot);
}

std::string SavedMessage(const BugReportFiles& written, const std::string& failed) {
  std::string message;
  if (!written.empty()) {
    message = "Saved " + FileNameOf(written[0]);
    for (std::size_t i = 1; i < written.size(); ++i)
      message += " and " + FileNameOf(written[i]);
    message += " in " + PathFolder(written[0]) + ".";
  }
  if (!failed.empty())
    message += (message.empty() ? "" : " ") + std::string("Could not write ") + failed + ".";
  return message;
}

void Save(BugReportForm& form) {
  const HWND window = form.window;
  const std::string path = form.facts->saveAs ? form.facts->saveAs(window) : AskSavePath(window);
  if (path.empty())
    return;

  BugReportContent content;
  content.topic = form.topic;
  content.version = form.facts->version;
  content.screenOrigin = form.facts->screenOrigin;
  content.description = WindowText(GetDlgItem(window, kBugReportDescription));
  BugReportFiles written;
  std::string failed;
  if (IsDlgButtonChecked(window, kBugReportAttach) == BST_CHECKED && !form.screenshot.Empty()) {
    const std::string screenshot = ScreenshotPathFor(path);
    if (WriteFileAtomically(screenshot, BmpFileBytes(form.screenshot))) {
      content.screenshotFile = FileNameOf(screenshot);
      written.push_back(screenshot);
    } else {
      failed = screenshot;
    }
  }
  if (WriteFileAtomically(path, BugReportText(content)))
    written.insert(written.begin(), path);
  else
    failed = path;

  form.saved = written;
  SetDlgItemTextA(window, kBugReportStatus, SavedMessage(written, failed).c_str());
  if (!written.empty())
    SetDlgItemTextA(window, kBugReportClose, "Close");
}

LRESULT CALLBACK BugReportProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* form =
        static_cast<BugReportForm*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    form->window = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<BugReportForm*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (form == nullptr)
    return DefWindowProcA(window, message, wParam, lParam);
  switch (message) {
    case WM_CREATE:
      CreateControls(*form, window);
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == kBugReportSave && HIWORD(wParam) == BN_CLICKED) {
        Save(*form);
        return 0;
      }
      if (LOWORD(wParam) == kBugReportClose) {
        form->done = true;
        return 0;
      }
      break;
    case WM_CLOSE:
      // The form's own loop destroys it, after giving the owner back its input.
      form->done = true;
      return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      break;
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterBugReportClass() {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = BugReportProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kBugReportClass;
  return RegisterClassExA(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

HFONT MessageFont() {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof(metrics);
  if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
    return CreateFontIndirectA(&metrics.lfMessageFont);
  return nullptr;
}

// The form's outer rectangle, centred over the owner, or over the work area without one.
RECT FormPlace(HWND owner) {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  RECT frame{0, 0, MulDiv(kFormWidth, dpi, 96), MulDiv(kFormHeight, dpi, 96)};
  AdjustWindowRectEx(&frame, WS_POPUP | WS_CAPTION | WS_SYSMENU, FALSE, WS_EX_DLGMODALFRAME);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  RECT around;
  if (owner == nullptr || !GetWindowRect(owner, &around))
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &around, 0);
  const int left = (around.left + around.right - width) / 2;
  const int top = (around.top + around.bottom - height) / 2;
  return RECT{left, top > 0 ? top : 0, left + width, (top > 0 ? top : 0) + height};
}

}  // namespace

bool OpenWithShell(const std::string& target) {
  // The shell's answer is an error code of at most 32 when nothing opened the target.
  const auto answer = reinterpret_cast<INT_PTR>(
      ShellExecuteA(nullptr, "open", target.c_str(), nullptr, nullptr, SW_SHOW));
  return answer > 32;
}

bool OpenWebAddress(const std::string& address) {
  return IsWebAddress(address) && OpenWithShell(address);
}

std::string HelpFileText() {
  HMODULE module = GetModuleHandleA(nullptr);
  HRSRC found = FindResourceA(module, kHelpResourceName, reinterpret_cast<LPCSTR>(RT_RCDATA));
  HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
  const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (data == nullptr)
    return {};
  return std::string(static_cast<const char*>(data), SizeofResource(module, found));
}

std::string ExtractHelpFile() {
  const std::string text = HelpFileText();
  char folder[MAX_PATH + 1];
  const DWORD length = GetTempPathA(sizeof(folder), folder);
  if (text.empty() || length == 0 || length > MAX_PATH)
    return {};
  const std::string path = std::string(folder, length) + kHelpFileName;
  return WriteFileAtomically(path, text) ? path : std::string();
}

void HelpFile() {
  const std::string path = ExtractHelpFile();
  std::string failure;
  if (path.empty())
    failure = "The instructions page could not be written to the temporary folder.";
  else if (!OpenWithShell(path))
    failure = "No program on this computer opens the instructions page. It is saved at\n" + path +
              "\nOpen it with a web browser.";
  if (!failure.empty())
    MessageBoxA(GetActiveWindow(), failure.c_str(), "Tavlo", MB_OK | MB_ICONWARNING);
}

void Forum(const ProgramLinks& links) {
  OpenWebAddress(links.forum);
}

void RequestAFeature(const ProgramLinks& links) {
  OpenWebAddress(links.featureRequest);
}

void OpenRoomPage(const ProgramLinks& links) {
  OpenWebAddress(RoomPageAddress(links.site));
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes) {
  if (path.empty() || bytes.size() > 0x7FFFFFFF)
    return false;
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    return false;
  std::string folder = PathFolder(path);
  if (folder.empty())
    folder = ".";
  else if (folder.size() == 2 && folder[1] == ':')
    folder += '\\';  // "C:" alone would mean the drive's current folder
  // A new, uniquely named file beside the target, so that the rename stays on one volume.
  char temporary[MAX_PATH];
  if (GetTempFileNameA(folder.c_str(), "tvl", 0, temporary) == 0)
    return false;
  HANDLE file = CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  bool written = file != INVALID_HANDLE_VALUE;
  if (written) {
    DWORD count = 0;
    written = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr) &&
              count == bytes.size() && FlushFileBuffers(file);
    CloseHandle(file);
  }
  written = written && MoveFileExA(temporary, path.c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!written)
    DeleteFileA(temporary);
  return written;
}

BugReportFiles BugReport(const char* topic, HWND gameWindow, const BugReportFacts& facts) {
  if (!RegisterBugReportClass())
    return {};
  HWND owner = facts.owner != nullptr ? facts.owner : GetActiveWindow();
  if (owner != nullptr)
    owner = GetAncestor(owner, GA_ROOT);

  BugReportForm form;
  form.topic = topic != nullptr ? topic : "";
  form.facts = &facts;
  // Taken before the form opens, so the form is not in the picture.
  form.screenshot = CaptureWindow(gameWindow);
  form.font = MessageFont();
  const RECT place = FormPlace(owner);
  // The owner takes no input from the moment the form can be found.
  const bool ownerWasEnabled = owner != nullptr && IsWindowEnabled(owner);
  if (ownerWasEnabled)
    EnableWindow(owner, FALSE);
  HWND window = CreateWindowExA(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, kBugReportClass,
                                kBugReportTitle, WS_POPUP | WS_CAPTION | WS_SYSMENU, place.left,
                                place.top, place.right - place.left, place.bottom - place.top,
                                owner, nullptr, GetModuleHandleA(nullptr), &form);
  if (window == nullptr) {
    if (ownerWasEnabled)
      EnableWindow(owner, TRUE);
    if (form.font != nullptr)
      DeleteObject(form.font);
    return {};
  }

  ShowWindow(window, SW_SHOW);
  SetFocus(GetDlgItem(window, kBugReportDescription));

  // Our own loop rather than a modal dialog's: the owner's timers are dispatched here as well,
  // and the play cycle keeps ticking (and waits while this window exists).
  MSG message;
  while (!form.done) {
    const BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got == 0) {
      PostQuitMessage(static_cast<int>(message.wParam));  // for the caller's loop to see
      break;
    }
    if (got == -1)
      break;
    if (!IsDialogMessageA(window, &message)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }

  // The owner is enabled before the form goes, so that it, not some other program, becomes
  // the active window.
  if (ownerWasEnabled)
    EnableWindow(owner, TRUE);
  DestroyWindow(window);
  if (form.font != nullptr)
    DeleteObject(form.font);
  return form.saved;
}
