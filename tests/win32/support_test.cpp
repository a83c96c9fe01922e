// The support layer under Wine: the bug-report form's life and its saved files, the about box's
// texts, links and small print, and the instructions page and atomic writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/win32/about_dialog.h"
#include "app/win32/resource_ids.h"
#include "app/win32/support_library.h"
#include "tests/settings/temp_folder.h"

namespace {

std::atomic<int> timerTicks{0};

void CALLBACK CountTick(HWND, UINT, UINT_PTR, DWORD) {
  ++timerTicks;
}

void PumpFor(DWORD ms) {
  const DWORD end = GetTickCount() + ms;
  MSG message;
  while (GetTickCount() < end) {
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    Sleep(10);
  }
}

HWND WaitForBugReportForm() {
  for (int i = 0; i < 500; ++i) {
    HWND form = FindWindowA(kBugReportClass, kBugReportTitle);
    if (form != nullptr && IsWindowVisible(form))
      return form;
    Sleep(10);
  }
  return nullptr;
}

std::string ItemText(HWND window, int id) {
  char text[1024] = "";
  GetDlgItemTextA(window, id, text, sizeof(text));
  return text;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// What a second thread saw of the form while it drove it like a user.
struct FormVisit {
  bool found = false;
  bool ownerDisabled = false;
  bool attachChecked = false;
  bool attachEnabled = false;
  std::string version;
  std::string origin;
  std::string status;
  int ticksWhileOpen = 0;
};

// Types the words, saves, waits a little with the form open, then closes it.
std::thread DriveForm(FormVisit& visit, HWND owner, const std::string& words) {
  return std::thread([&visit, owner, words] {
    HWND form = WaitForBugReportForm();
    if (form == nullptr)
      return;
    visit.found = true;
    visit.ownerDisabled = owner != nullptr && !IsWindowEnabled(owner);
    visit.version = ItemText(form, kBugReportVersion);
    visit.origin = ItemText(form, kBugReportOrigin);
    visit.attachChecked =
        SendDlgItemMessageA(form, kBugReportAttach, BM_GETCHECK, 0, 0) == BST_CHECKED;
    visit.attachEnabled = IsWindowEnabled(GetDlgItem(form, kBugReportAttach)) != FALSE;
    SendDlgItemMessageA(form, kBugReportDescription, WM_SETTEXT, 0,
                        reinterpret_cast<LPARAM>(words.c_str()));
    const int ticksBefore = timerTicks;
    SendMessageA(form, WM_COMMAND, MAKEWPARAM(kBugReportSave, BN_CLICKED), 0);
    visit.status = ItemText(form, kBugReportStatus);
    Sleep(300);
    visit.ticksWhileOpen = timerTicks - ticksBefore;
    PostMessageA(form, WM_CLOSE, 0, 0);
  });
}

class BugReportTest : public testing::Test {
 protected:
  void SetUp() override {
    owner_ = CreateWindowExA(0, "STATIC", "Tavlo", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 240,
                             340, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    facts_.owner = owner_;
    facts_.screenOrigin = "Screen: 1:20,30";
    facts_.saveAs = [this](HWND) { return reportPath_; };
  }
  void TearDown() override { DestroyWindow(owner_); }

  HWND owner_ = nullptr;
  TempFolder folder_;
  std::string reportPath_ = folder_.File("report.txt");
  BugReportFacts facts_;
};

TEST_F(BugReportTest, FormLivesWhileOpenKeepsTimersAndSavesTheReport) {
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, CountTick);
  FormVisit visit;
  std::thread driver = DriveForm(visit, owner_, "The knock went to the wrong card.");
  const BugReportFiles files = BugReport("hlpmenu", nullptr, facts_);
  driver.join();
  KillTimer(nullptr, timer);

  ASSERT_TRUE(visit.found);
  EXPECT_TRUE(visit.ownerDisabled);
  EXPECT_GT(visit.ticksWhileOpen, 3) << "the caller's timers must keep running";
  EXPECT_EQ(FindWindowA(kBugReportClass, kBugReportTitle), nullptr);
  EXPECT_TRUE(IsWindowEnabled(owner_));
  EXPECT_EQ(visit.version, "4.1");
  EXPECT_EQ(visit.origin, "Screen: 1:20,30");
  EXPECT_FALSE(visit.attachEnabled) << "no game window, nothing to attach";

  EXPECT_EQ(files, BugReportFiles{reportPath_});
  EXPECT_TRUE(Contains(visit.status, "report.txt")) << visit.status;
  const std::string report = ReadBytes(reportPath_);
  for (const char* part : {"The knock went to the wrong card.", "Program version: 4.1",
                           "Screen: 1:20,30", "Topic: hlpmenu", "Screenshot: none"})
    EXPECT_TRUE(Contains(report, part)) << part << " in\n" << report;
}

TEST_F(BugReportTest, AttachesTheGameWindowAsItWasWhenTheFormOpened) {
  constexpr COLORREF kFelt = RGB(30, 110, 50);
  WNDCLASSA gameClass{};
  gameClass.lpfnWndProc = DefWindowProcA;
  gameClass.hInstance = GetModuleHandleA(nullptr);
  gameClass.hbrBackground = CreateSolidBrush(kFelt);
  gameClass.lpszClassName = "TavloTestGame";
  RegisterClassA(&gameClass);
  HWND game = CreateWindowExA(WS_EX_TOPMOST, "TavloTestGame", "", WS_POPUP | WS_VISIBLE, 20, 20,
                              200, 150, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  UpdateWindow(game);
  PumpFor(300);

  FormVisit visit;
  std::thread driver = DriveForm(visit, owner_, "Screenshot please.");
  const BugReportFiles files = BugReport("hlpmenu", game, facts_);
  driver.join();
  DestroyWindow(game);

  ASSERT_TRUE(visit.found);
  EXPECT_TRUE(visit.attachChecked && visit.attachEnabled);
  const std::string screenshotPath = folder_.File("report-screenshot.bmp");
  ASSERT_EQ(files, (BugReportFiles{reportPath_, screenshotPath}));
  EXPECT_TRUE(Contains(visit.status, "report-screenshot.bmp")) << visit.status;
  EXPECT_TRUE(Contains(ReadBytes(reportPath_), "Screenshot: report-screenshot.bmp"));

  const std::string bmp = ReadBytes(screenshotPath);
  ASSERT_GT(bmp.size(), 54u);
  const auto at = [&bmp](std::size_t i) { return static_cast<unsigned char>(bmp[i]); };
  EXPECT_EQ(at(18) | at(19) << 8, 200);
  EXPECT_EQ(at(22) | at(23) << 8, 150);
  const std::size_t middle = 54 + 75 * 600 + 100 * 3;  // row 75 from the bottom, column 100
  EXPECT_EQ(RGB(at(middle + 2), at(middle + 1), at(middle)), kFelt);
}

// Records the addresses the about box asks to open.
struct Opened {
  std::vector<std::string> addresses;
};

std::vector<std::string> ChildTexts(HWND window) {
  std::vector<std::string> texts;
  EnumChildWindows(
      window,
      [](HWND child, LPARAM list) {
        char text[256] = "";
        GetWindowTextA(child, text, sizeof(text));
        reinterpret_cast<std::vector<std::string>*>(list)->push_back(text);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&texts));
  return texts;
}

POINT CentreOf(HWND dialog, int id) {
  RECT rect;
  GetWindowRect(GetDlgItem(dialog, id), &rect);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

TEST(AboutBox, ShowsItsTextsAndOpensEachLinksOwnAddress) {
  ProgramLinks links;
  links.website = "https://home.example/";
  links.support = "https://home.example/help";
  Opened opened;
  HWND box = CreateAboutBox(nullptr, links, [&opened](const std::string& address) {
    opened.addresses.push_back(address);
  });
  ASSERT_NE(box, nullptr);
  ShowWindow(box, SW_SHOW);
  UpdateWindow(box);
  PumpFor(200);

  char caption[64] = "";
  GetWindowTextA(box, caption, sizeof(caption));
  EXPECT_STREQ(caption, "About Tavlo");
  RECT client;
  GetClientRect(box, &client);
  RECT units{0, 0, 237, 140};
  MapDialogRect(box, &units);
  EXPECT_EQ(client.right, units.right);
  EXPECT_EQ(client.bottom, units.bottom);
  const std::vector<std::string> texts = ChildTexts(box);
  for (const char* text : {"Tavlo 4.1 - Ruru version", "Contact", "Website", "OK"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
  EXPECT_EQ(ItemText(box, IDC_ABOUT_WEBSITE_LINK), "home.example");
  EXPECT_EQ(ItemText(box, IDC_ABOUT_CONTACT_LINK), "home.example/help");
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(box, IDC_ABOUT_WEBSITE_LINK)));

  // The link text is painted blue where its hidden control lies.
  HDC dc = GetDC(box);
  RECT link;
  GetWindowRect(GetDlgItem(box, IDC_ABOUT_WEBSITE_LINK), &link);
  MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&link), 2);
  int blue = 0;
  for (int y = link.top; y < link.bottom; ++y)
    for (int x = link.left; x < link.right; ++x)
      blue += GetPixel(dc, x, y) == RGB(0, 0, 255);
  ReleaseDC(box, dc);
  EXPECT_GT(blue, 10);

  for (const int id : {IDC_ABOUT_NOTICE_COPYING, IDC_ABOUT_NOTICE_TRADEMARK}) {
    LOGFONTA font{};
    GetObjectA(reinterpret_cast<HFONT>(SendDlgItemMessageA(box, id, WM_GETFONT, 0, 0)),
               sizeof(font), &font);
    EXPECT_EQ(font.lfHeight, 11);
    EXPECT_EQ(font.lfWidth, 5);
    EXPECT_EQ(font.lfWeight, FW_EXTRALIGHT);
    EXPECT_FALSE(ItemText(box, id).empty());
  }

  const auto click = [box](POINT point) {
    SendMessageA(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
  };
  click(CentreOf(box, IDC_ABOUT_WEBSITE_LINK));
  click(CentreOf(box, IDC_ABOUT_CONTACT_LINK));
  click(POINT{2, 2});
  EXPECT_EQ(opened.addresses,
            (std::vector<std::string>{"https://home.example/", "https://home.example/help"}));

  SendMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_FALSE(IsWindow(box));
}

TEST(HelpFile, ExtractsTheShippedInstructions) {
  const std::string text = HelpFileText();
  EXPECT_TRUE(Contains(text, "<title>Tavlo instructions</title>"));
  const std::string path = ExtractHelpFile();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(std::filesystem::path(path).filename(), "tavlo-instructions.html");
  EXPECT_EQ(ReadBytes(path), text);
}

TEST(WriteFileAtomically, ReplacesTheFileWholeAndLeavesNothingBeside) {
  TempFolder folder;
  const std::string path = folder.File("report.txt");
  WriteBytes(path, "an older and longer report");
  ASSERT_TRUE(WriteFileAtomically(path, "new"));
  EXPECT_EQ(ReadBytes(path), "new");
  const std::string inTheWay = folder.File("folder.txt");
  std::filesystem::create_directory(inTheWay);
  EXPECT_FALSE(WriteFileAtomically(inTheWay, "x"));
  const auto entries = std::distance(std::filesystem::directory_iterator(folder.File("")),
                                     std::filesystem::directory_iterator());
  EXPECT_EQ(entries, 2) << "no temporary file is left behind";
}

}  // namespace
