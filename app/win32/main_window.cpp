#include "app/win32/main_window.h"

#include <mmsystem.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/high_density_layout.h"
#include "app/win32/about_dialog.h"
#include "app/win32/program_options.h"
#include "app/win32/resource_ids.h"
#include "app/win32/support_library.h"
#include "app/window_placement.h"
#include "desktop/window_finder.h"
#include "settings/config.h"
#include "settings/program_path.h"
#include "settings/settings_file.h"
#include "vision/look_folder.h"

namespace {

// The buttons' places in client pixels; the dialog's own units would put them a pixel or two
// off the slots of the background picture.
struct ButtonPlace {
  int id;
  int x;
  int y;
};
constexpr ButtonPlace kButtonPlaces[] = {{IDC_SHOW_HINT, 13, 237},
                                         {IDC_PLAY_HINT, 13, 269},
                                         {IDC_AUTOPLAY, 117, 237},
                                         {IDC_COLLAPSE, 117, 269}};
constexpr int kButtonWidth = 98;
constexpr int kButtonHeight = 31;

HICON LoadProgramIcon(int id, int size) {
  return static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, 0));
}

RECT ClientRectOf(HWND dialog, HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// Appends text to a file, made if missing; empty, or why not, naming the file.
std::string AppendToFile(const std::string& path, const std::string& text) {
  // Windows refuses to open a folder as a file with "Access denied", which sends a user looking
  // at permissions: the path is the fault.
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return path + " is a folder, not a file: name a file for the log, in that folder or elsewhere.";
  const HANDLE file = CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  const bool ok =
      file != INVALID_HANDLE_VALUE &&
      WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
      written == text.size();
  const DWORD error = GetLastError();
  if (file != INVALID_HANDLE_VALUE)
    CloseHandle(file);
  if (ok)
    return "";
  char reason[256] = "";
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                 reason, sizeof reason, nullptr);
  return path + ": " + (reason[0] != '\0' ? reason : "error " + std::to_string(error));
}

}  // namespace

CBaseTemplateDlg::CBaseTemplateDlg(const Options& options)
    : CSkinDialog(IDD_MAIN_WINDOW, kPanelBackground, nullptr),
      options_(options),
      tavlo_(platform_, *this, LoadSettings(), CurrentTimeSeconds, options_.looks.Chosen()) {
  ShowPanes(tavlo_.panes);
  platform_.SetTimerHandler([this](int id) { OnPlatformTimer(id); });
}

CBaseTemplateDlg::~CBaseTemplateDlg() {
  tray_.Remove();
  for (HICON icon : {icon_, smallIcon_, playSoundIcon_, chooseFolderIcon_})
    if (icon != nullptr)
      DestroyIcon(icon);
}

BOOL CBaseTemplateDlg::OnInitDialog() {
  // Step 1: the skin's own start-up.
  CSkinDialog::OnInitDialog();
  HWND window = Handle();
  // Step 2.
  icon_ = LoadProgramIcon(IDI_TAVLO, GetSystemMetrics(SM_CXICON));
  smallIcon_ = LoadProgramIcon(IDI_TAVLO, GetSystemMetrics(SM_CXSMICON));
  SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
  SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
  // Step 3.
  panelWindow_.Attach(window, IDC_PANEL);
  // Step 4.
  chooseFolderIcon_ = LoadProgramIcon(IDI_CHOOSE_FOLDER, 16);
  playSoundIcon_ = LoadProgramIcon(IDI_PLAY_SOUND, 16);
  // Steps 5 and 6 are the table reader's blank record and the assistant's random source.
  // Step 7.
  LoadStartSettings();
  // Step 8.
  ApplyAlwaysOnTop(tavlo_.settings.alwaysOnTop);
  // Step 9.
  PlayStartupSound();
  // Step 10 is the play cycle's own start state. Step 11.
  tavlo_.panes.SetStatusText(StatusPanes::kGames, "Games: 0", true);
  tavlo_.panes.SetStatusText(StatusPanes::kWon, "Won: 0", true);
  // Step 12.
  tray_.Fill(window, smallIcon_);
  // Steps 13 and 14.
  PlaceButtons();
  ApplyHighDensity();
  // Step 15.
  tavlo_.cycle.Start();
  CreateStatusText();
  AddLookMenu();
  LogStatistics();
  return TRUE;
}

// Below the rooms, learning a site's look, then the looks the game can be read with; the one
// chosen is ticked. A look that was refused, or a chosen one that is missing, is said in the
// notice until there is another.
void CBaseTemplateDlg::AddLookMenu() {
  const HMENU rooms = GetSubMenu(GetMenu(Handle()), 1);
  if (rooms == nullptr)
    return;
  AppendMenuW(rooms, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(rooms, MF_STRING, ID_LEARN_LOOK, kLearnLookItem);
  AppendLookItems();
  std::string notice;
  for (const std::string& text : options_.looks.notices)
    notice += (notice.empty() ? "" : "; ") + text;
  if (!notice.empty())
    ShowNotice(notice);
}

void CBaseTemplateDlg::AppendLookItems() {
  const HMENU rooms = GetSubMenu(GetMenu(Handle()), 1);
  const std::vector<std::string> names = options_.looks.Names();
  AppendMenuA(rooms, MF_SEPARATOR, ID_LOOK_LAST, nullptr);
  for (int i = 0; i < LookMenuItems(); ++i) {
    const std::string item = i == 0 ? std::string("Read with the built-in look")
                                    : "Read with the look '" + names[i] + "'";
    AppendMenuA(rooms, MF_STRING, ID_LOOK_FIRST + i, item.c_str());
  }
  TickLookInMenu(options_.looks.chosen + 1);
}

// A look chosen in the menu is saved and read with at once.
void CBaseTemplateDlg::ChooseLookInMenu(int index) {
  const std::vector<std::string> names = options_.looks.Names();
  if (index < 0 || index >= LookMenuItems())
    return;
  tavlo_.settings.look = index == 0 ? "" : names[index];
  CConfig config;
  if (!SaveSettings(tavlo_.settings, config)) {
    MessageBoxA(Handle(), config.WriteProblem().c_str(), "Tavlo", MB_OK | MB_ICONWARNING);
    return;
  }
  options_.looks.chosen = index - 1;
  tavlo_.UseLook(options_.looks.Chosen());
  TickLookInMenu(index);
  ShowNotice("Tavlo reads the game with the look '" + names[index] + "'");
}

// The looks the menu has items for: the built-in one and the taught ones, as many as there are
// commands for.
int CBaseTemplateDlg::LookMenuItems() const {
  return std::min(static_cast<int>(options_.looks.Names().size()), ID_LOOK_LAST - ID_LOOK_FIRST);
}

void CBaseTemplateDlg::TickLookInMenu(int index) {
  CheckMenuRadioItem(GetSubMenu(GetMenu(Handle()), 1), ID_LOOK_FIRST,
                     ID_LOOK_FIRST + LookMenuItems() - 1, ID_LOOK_FIRST + index, MF_BYCOMMAND);
}

void CBaseTemplateDlg::OpenLearning() {
  if (learning_ && learning_->Open()) {
    SetForegroundWindow(learning_->Handle());
    return;
  }
  learning_.reset();
  learning_ = std::make_unique<LearningWindow>(
      Handle(), LearningForm::Parts{platform_,
                                    [this] { return WindowFinder(platform_).FindGameWindow(0, 0); },
                                    [this] { return options_.looks.Chosen(); },
                                    [this](const Look& look) { return SaveLearnedLook(look); }});
}

// A learned look goes to the looks folder beside the program, is chosen in the settings and read
// with at once, and AutoPlay starts on it.
std::string CBaseTemplateDlg::SaveLearnedLook(const Look& look) {
  const std::filesystem::path looks = std::filesystem::path(ProgramFolder()) / kLooksFolderName;
  const std::string problem = WriteLookFolder(
      looks / look.name, LookManifestText(look.name, look.scale, look.source, look.inks),
      look.pictures, look.glyphTable);
  if (!problem.empty())
    return problem;
  const TemplateStore program(ProgramPictures());
  options_.looks = ChooseLook(LoadLookFolders(looks, program), look.name);
  if (!options_.looks.Chosen())
    return "the look saved in " + (looks / look.name).string() + " does not load again";
  tavlo_.settings.look = look.name;
  CConfig config;
  SaveSettings(tavlo_.settings, config);
  tavlo_.UseLook(options_.looks.Chosen());
  // The look items again, with the new look among them.
  const HMENU rooms = GetSubMenu(GetMenu(Handle()), 1);
  DeleteMenu(rooms, ID_LOOK_LAST, MF_BYCOMMAND);
  for (int id = ID_LOOK_FIRST; id < ID_LOOK_LAST; ++id)
    DeleteMenu(rooms, id, MF_BYCOMMAND);
  AppendLookItems();
  ShowNotice("Tavlo reads the game with the look '" + look.name + "' it learned");
  if (!tavlo_.cycle.IsAutoPlay())
    tavlo_.cycle.ToggleAutoPlay();
  return "";
}

// A hidden control whose text is what the status line and the notice say: the skin paints them
// as pictures, which neither a screen reader nor another program can read.
void CBaseTemplateDlg::CreateStatusText() {
  CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 0, 0, Handle(),
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_STATUS_TEXT)),
                  GetModuleHandleA(nullptr), nullptr);
  MirrorStatusText();
}

void CBaseTemplateDlg::MirrorStatusText() {
  std::string text = tavlo_.panes.Text(StatusPanes::kStatusLine);
  if (!display_.Notice().empty())
    text += " | " + display_.Notice();
  if (text == mirroredStatus_)
    return;
  mirroredStatus_ = text;
  SetDlgItemTextA(Handle(), IDC_STATUS_TEXT, text.c_str());
}

void CBaseTemplateDlg::LoadStartSettings() {
  const CConfig config;
  tavlo_.settings = LoadSettings(config);
  // Nothing plays yet, so a word in the way costs the user no game.
  if (!config.Problem().empty())
    MessageBoxA(Handle(), config.Problem().c_str(), "Tavlo", MB_OK | MB_ICONWARNING);
}

void CBaseTemplateDlg::PlaceButtons() {
  for (const ButtonPlace& place : kButtonPlaces)
    MoveWindow(GetDlgItem(Handle(), place.id), place.x, place.y, kButtonWidth, kButtonHeight, TRUE);
}

void CBaseTemplateDlg::ApplyHighDensity() {
  const HDC screen = GetDC(nullptr);
  const int dotsPerInchSum = GetDeviceCaps(screen, LOGPIXELSX) + GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  const std::optional<HighDensityLayout> layout = HighDensityLayoutFor(dotsPerInchSum);
  if (!layout) {
    FitToBackground();
    return;
  }
  const Rect& panel = layout->panel;
  MoveWindow(GetDlgItem(Handle(), IDC_PANEL), panel.left, panel.top, panel.right - panel.left,
             panel.bottom - panel.top, TRUE);
  SetWindowPos(Handle(), nullptr, 0, 0, layout->windowWidth, layout->windowHeight,
               SWP_NOMOVE | SWP_NOZORDER);
  KeepTheSkinsHeight();
}

// At a high DPI the menu's font grows while the window's width does not, and the menu bar can
// wrap onto a second line, which takes its height from the bottom of the client area, where
// the statistics and the status line are: the window grows by what the menu took.
void CBaseTemplateDlg::KeepTheSkinsHeight() {
  BITMAP background{};
  GetObjectA(Background(), sizeof background, &background);
  RECT client{};
  GetClientRect(Handle(), &client);
  const int missing = background.bmHeight - client.bottom;
  if (missing <= 0)
    return;
  RECT frame{};
  GetWindowRect(Handle(), &frame);
  SetWindowPos(Handle(), nullptr, 0, 0, frame.right - frame.left,
               frame.bottom - frame.top + missing, SWP_NOMOVE | SWP_NOZORDER);
}

// The dialog's units turn into pixels by the dialog font's measures, which differ a little from
// one system's fonts to another's; the skin is drawn to the pixel, so the client area is made
// exactly the background's size and the panel exactly its place on it.
void CBaseTemplateDlg::FitToBackground() {
  MoveWindow(GetDlgItem(Handle(), IDC_PANEL), kPanelLeftOnBackground, kPanelTopOnBackground,
             kPanelWidth, kPanelHeight, TRUE);
  BITMAP background{};
  GetObjectA(Background(), sizeof background, &background);
  RECT frame{0, 0, background.bmWidth, background.bmHeight};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE)), TRUE,
                     static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_EXSTYLE)));
  SetWindowPos(Handle(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER);
  KeepTheSkinsHeight();
}

void CBaseTemplateDlg::ApplyAlwaysOnTop(bool takeForeground) {
  const bool onTop = tavlo_.settings.alwaysOnTop;
  if (onTop && takeForeground)
    SetForegroundWindow(Handle());
  SetWindowPos(Handle(), onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE);
}

void CBaseTemplateDlg::PlayStartupSound() const {
  const SettingsValues& settings = tavlo_.settings;
  if (!settings.playSoundOnStart || settings.soundFile.empty())
    return;
  // A sound that cannot be played is not worth a word at start-up.
  sndPlaySoundA(ResolveProgramPath(ProgramFolder(), settings.soundFile).c_str(), SND_ASYNC);
}

void CBaseTemplateDlg::SetAutoPlayLook(bool on) {
  CSkinDialog::SetAutoPlayLook(on);
}

void CBaseTemplateDlg::ShowRecord(const TableRecord& record) {
  display_.SetRecord(record);
}

void CBaseTemplateDlg::ShowHints(const HintList& hints) {
  display_.SetHints(hints);
}

WindowHandle CBaseTemplateDlg::AutoPlayButton() const {
  return FromHwnd(GetDlgItem(Handle(), IDC_AUTOPLAY));
}

// The notice is laid over the panel's deck, and the hidden status text carries it too.
void CBaseTemplateDlg::ShowNotice(const std::string& text) {
  display_.SetNotice(text);
  MirrorStatusText();
}

void CBaseTemplateDlg::OnPlatformTimer(int id) {
  if (id == kTrayHideTimer) {
    platform_.KillTimer(kTrayHideTimer);
    ShowWindow(Handle(), SW_HIDE);
    tray_.Add();
    return;
  }
  tavlo_.cycle.OnTimer(id);
  KeepClearOfGame();
  LogStatistics();
  MirrorStatusText();
}

// Tavlo opens at the top left, where the game's page often is: once a game window is found under
// it, it moves beside the game where the screen has room, or says that there is none. Once per
// game window, so a user who puts it back over the game keeps it there.
void CBaseTemplateDlg::KeepClearOfGame() {
  const WindowHandle game = tavlo_.screen.GameWindow();
  if (game == kNoWindow || game == clearedOf_)
    return;
  clearedOf_ = game;
  Rect gameRect;
  RECT own{};
  if (!platform_.WindowRect(game, gameRect) || !GetWindowRect(Handle(), &own))
    return;
  const Rect ownRect{own.left, own.top, own.right - 1, own.bottom - 1};
  if (!Covers(ownRect, gameRect))
    return;
  const RECT gameRECT{gameRect.left, gameRect.top, gameRect.right + 1, gameRect.bottom + 1};
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  if (!GetMonitorInfoW(MonitorFromRect(&gameRECT, MONITOR_DEFAULTTONEAREST), &monitor))
    return;
  const RECT& work = monitor.rcWork;
  if (const std::optional<Rect> placed = PlaceBesideGame(
          ownRect, gameRect, {work.left, work.top, work.right - 1, work.bottom - 1})) {
    SetWindowPos(Handle(), nullptr, placed->left, placed->top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  ShowNotice(
      "Tavlo's window covers the game, and the screen has no room beside it: move Tavlo or the "
      "browser so that the game's table shows whole.");
}

bool CBaseTemplateDlg::OnCommand(int id, int, HWND) {
  switch (id) {
    case IDC_AUTOPLAY:
      tavlo_.cycle.ToggleAutoPlay();
      return true;
    case IDC_SHOW_HINT:
      tavlo_.cycle.ShowHint();
      return true;
    case IDC_PLAY_HINT:
      tavlo_.cycle.PlayHint();
      return true;
    case IDC_COLLAPSE:
      ToggleCollapse();
      return true;
    case ID_PROGRAM_OPTIONS:
    case ID_TRAY_OPTIONS:
      ShowOptions();
      return true;
    case ID_REQUEST_FEATURE:
      RequestAFeature();
      return true;
    case ID_WEBSITE:
      Forum();
      return true;
    case ID_INSTRUCTIONS:
      HelpFile();
      return true;
    case ID_ROOM_RURU:
      OpenRoomPage();
      return true;
    case ID_LEARN_LOOK:
      OpenLearning();
      return true;
    case ID_ABOUT:
      ShowAboutBox(Handle());
      return true;
    case ID_BUG_REPORT:
      SubmitBugReport();
      return true;
    case ID_TRAY_RESTORE:
      RestoreFromTray(false);
      return true;
    case ID_APP_EXIT:
      PostMessageW(Handle(), WM_CLOSE, 0, 0);
      return true;
    case IDOK:
    case IDCANCEL:
      // Enter and Escape do not end the program: it may be playing unattended.
      return true;
  }
  if (id >= ID_LOOK_FIRST && id <= ID_LOOK_LAST) {
    ChooseLookInMenu(id - ID_LOOK_FIRST);
    return true;
  }
  return false;
}

void CBaseTemplateDlg::ToggleCollapse() {
  HWND window = Handle();
  RECT frame{};
  GetWindowRect(window, &frame);
  SetCollapseOffset(CSkinDialog::kDefaultCollapseOffset);
  const int offset = CollapseOffset();
  const bool collapsing = Expanded();
  const int shift = collapsing ? -offset : offset;
  ShowWindow(GetDlgItem(window, IDC_PANEL), collapsing ? SW_HIDE : SW_SHOW);
  for (const ButtonPlace& place : kButtonPlaces) {
    const HWND button = GetDlgItem(window, place.id);
    const RECT r = ClientRectOf(window, button);
    MoveWindow(button, r.left, r.top + shift, r.right - r.left, r.bottom - r.top, TRUE);
  }
  SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top + shift,
               SWP_NOMOVE | SWP_NOZORDER);
  SetExpanded(!collapsing);
  // "Show Hint" is there exactly when the panel is and AutoPlay is off.
  EnableWindow(GetDlgItem(window, IDC_SHOW_HINT), !collapsing && !tavlo_.cycle.IsAutoPlay());
  SetDlgItemTextA(window, IDC_COLLAPSE, collapsing ? "Expand" : "Collapse");
  SetCollapseLook(!collapsing);
}

void CBaseTemplateDlg::ShowOptions() {
  CProgramOptions options(
      Handle(), tavlo_.settings, [this] { tavlo_.engine.RequestRecompute(); }, playSoundIcon_,
      chooseFolderIcon_);
  if (options.DoModal() != IDOK)
    return;
  // After a save that failed, the settings hold the dialog's values already.
  if (options.Saved())
    tavlo_.settings = LoadSettings();
  ApplyAlwaysOnTop(false);
}

void CBaseTemplateDlg::SubmitBugReport() {
  BugReportFacts facts;
  facts.owner = Handle();
  const int kind = tavlo_.screen.Locator().OriginKind();
  if (kind != 0) {
    const Point origin = tavlo_.screen.GetOrigin();
    facts.screenOrigin = "Screen: " + std::to_string(kind) + ":" + std::to_string(origin.x) + "," +
                         std::to_string(origin.y);
    tavlo_.panes.SetStatusText(StatusPanes::kScreen, facts.screenOrigin, true);
    UpdateWindow(Handle());
  }
  BugReport("hlpmenu", ToHwnd(tavlo_.screen.Window()), facts);
  tavlo_.panes.SetStatusText(StatusPanes::kScreen, " ", true);
}

bool CBaseTemplateDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_MINIMIZE && tavlo_.settings.minimizeToTray)
        platform_.SetTimer(kTrayHideTimer, 100);
      return false;  // the window minimises in the default way
    case WM_TRAY_CALLBACK:
      OnTrayCallback(wParam, lParam);
      result = 0;
      return true;
    case WM_QUERYDRAGICON:
      result = reinterpret_cast<LRESULT>(icon_);
      return true;
    case WM_LBUTTONDOWN:
      // The panel's deck cells take the user's marks; the click itself repaints nothing.
      tavlo_.screen.Knowledge().ToggleDeckMark(static_cast<short>(LOWORD(lParam)),
                                               static_cast<short>(HIWORD(lParam)));
      return false;
  }
  return false;
}

void CBaseTemplateDlg::OnTrayCallback(WPARAM iconId, LPARAM mouseMessage) {
  if (iconId != TrayIcon::kIconId)
    return;
  switch (mouseMessage) {
    case WM_RBUTTONDOWN:
    case WM_CONTEXTMENU:
      tray_.ShowMenu(IDR_TRAY_MENU);
      break;
    case WM_LBUTTONDBLCLK:
      RestoreFromTray(true);
      break;
  }
}

void CBaseTemplateDlg::RestoreFromTray(bool takeForeground) {
  ShowWindow(Handle(), SW_RESTORE);
  tray_.Remove();
  if (takeForeground)
    SetForegroundWindow(Handle());
}

void CBaseTemplateDlg::OnPaint() {
  if (!IsIconic(Handle())) {
    CSkinDialog::OnPaint();
    return;
  }
  PAINTSTRUCT paint{};
  const HDC dc = BeginPaint(Handle(), &paint);
  RECT client{};
  GetClientRect(Handle(), &client);
  const int size = GetSystemMetrics(SM_CXICON);
  DrawIcon(dc, (client.right - size + 1) / 2, (client.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2,
           icon_);
  EndPaint(Handle(), &paint);
}

void CBaseTemplateDlg::OnClose() {
  tray_.Remove();
  CSkinDialog::OnClose();
}

void CBaseTemplateDlg::LogStatistics() {
  const int games = tavlo_.statistics.Games(), won = tavlo_.statistics.Won();
  if (options_.statisticsLog.empty() || (games == loggedGames_ && won == loggedWon_))
    return;
  loggedGames_ = games;
  loggedWon_ = won;
  const std::string line =
      "{\"games\":" + std::to_string(games) + ",\"won\":" + std::to_string(won) + "}\n";
  const std::string failure = AppendToFile(options_.statisticsLog, line);
  if (failure.empty())
    return;
  // Said once: the log is given up, the play goes on.
  options_.statisticsLog.clear();
  MessageBoxA(
      Handle(),
      ("The statistics log cannot be written, so Tavlo plays on without it.\n\n" + failure).c_str(),
      "Tavlo", MB_OK | MB_ICONWARNING);
}
