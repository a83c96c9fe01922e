// The skin under Wine: the panel drawn through GDI matches the portable drawing, transparent
// bitmaps leave white out, the bitmap buttons pick their faces, and the dialog paints its
// background expanded and collapsed.
#include <gtest/gtest.h>

#include "app/button_faces.h"
#include "app/rgb_canvas.h"
#include "app/skin_pictures.h"
#include "app/win32/gdi_panel_canvas.h"
#include "app/win32/panel_window.h"
#include "app/win32/skin_bitmaps.h"
#include "app/win32/trans_bmp.h"
#include "tests/app/panel_text.h"
#include "tests/win32/skin_test_window.h"

namespace {

RgbImage Patterned(int width, int height) {
  RgbImage image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.At(x, y) = MakeColour(10 + 7 * x, 20 + 5 * y, 90);
  return image;
}

RgbImage Cut(const RgbImage& picture, int left, int top, int width, int height) {
  RgbImage part(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      part.At(x, y) = picture.At(left + x, top + y);
  return part;
}

class SamplePanelSource : public PanelSource {
 public:
  CardList DisplayList() const override { return displayList; }
  int ShownDeadwood() const override { return deadwood; }
  Point ResultPoint(int) const override { return {-1, -1}; }
  CardList displayList;
  int deadwood = 14;
};

// A deal with each kind of deck card, a hand in melds, the upcard, the stock and a hint.
struct SamplePanel {
  TableMemory memory;
  SamplePanelSource source;
  SettingsValues settings;
  ClickPoints points{{464, 295}, {742, 557}};
  TavloDisplay display{source, memory, points, settings, SkinPictures()};

  SamplePanel() {
    for (const char* text : {"5H", "6H", "7H", "9S", "9C", "9D", "KC"}) {
      CCard card = CCard(text[0], text[1]);
      card.x = 266 + 40 * static_cast<int>(memory.myHand.size());
      card.y = 398;
      memory.myHand.push_back(card);
      memory.deck[DeckIndex(card)].inHand = 1;
      source.displayList.push_back(card);
    }
    source.displayList.insert(source.displayList.begin() + 3, CCard());
    memory.upcard = CCard('Q', 'S', 554, 254);
    memory.deck[DeckIndex(CCard('J', 'S'))].takenByOpponent = 1;
    memory.deck[DeckIndex(CCard('4', 'C'))].discardedByOpponent = 1;
    memory.deck[DeckIndex(CCard('A', 'C'))].discardedByMe = 1;
    memory.deck[DeckIndex(CCard('T', 'S'))].helpsOpponent = 1;
    settings.myCardsYellow = true;
    display.SetRecord(MakeRecord({kStockPile}));
    display.SetHints({kSearchedMove});
  }
};

bool InDeadwoodChip(int x, int y) {
  return x > kDeadwoodChip.left && x < kDeadwoodChip.right && y > kDeadwoodChip.top &&
         y < kDeadwoodChip.bottom;
}

}  // namespace

// Everything but the deadwood's text (drawn in each side's own face) is the same pixels.
TEST(PanelWindow, PaintsThePixelsOfThePortableCanvas) {
  SamplePanel portable;
  RgbImage expected(TavloDisplay::kWidth, TavloDisplay::kHeight);
  RgbCanvas canvas(expected);
  portable.display.Paint(canvas);

  SamplePanel windows;
  PanelWindow window(windows.display);
  MemoryPicture drawn(TavloDisplay::kWidth, TavloDisplay::kHeight);
  window.PaintInto(drawn.Dc());
  const RgbImage actual = drawn.Read();

  int differing = 0;
  for (int y = 0; y < expected.height; ++y)
    for (int x = 0; x < expected.width; ++x)
      if (!InDeadwoodChip(x, y) && actual.At(x, y) != expected.At(x, y)) {
        if (differing++ < 5)
          ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << actual.At(x, y)
                        << " instead of " << expected.At(x, y);
      }
  EXPECT_EQ(differing, 0);
}

// The face GDI writes the deadwood in is taller than the portable drawing's pixel font; its
// lines still stand on the panel's text lines, whole inside the chip and centred in it.
TEST(PanelWindow, TheDeadwoodSitsCentredInItsChip) {
  for (const int deadwood : {0, 7, 47, 100}) {
    SCOPED_TRACE(deadwood);
    SamplePanel panel;
    panel.source.deadwood = deadwood;
    GdiPictureCache pictures;
    MemoryPicture painted(TavloDisplay::kWidth, TavloDisplay::kHeight);
    MemoryPicture textless(TavloDisplay::kWidth, TavloDisplay::kHeight);
    GdiPanelCanvas canvas(painted.Dc(), pictures), bare(textless.Dc(), pictures);
    TextlessCanvas withoutText(bare);
    panel.display.Paint(canvas);
    panel.display.Paint(withoutText);
    ExpectCentredInTheChip(TextLines(painted.Read(), textless.Read()));
  }
}

TEST(CTransBmp, WhiteIsLeftOutAndOtherColoursAreCopied) {
  const RgbImage before = Patterned(40, 30);
  RgbImage opaque(9, 7);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 9; ++x)
      opaque.At(x, y) = MakeColour(200, 20 * x, 30 * y);

  MemoryPicture target(40, 30);
  target.Fill(before);
  CTransBmp white(CreateBitmapOfPicture(RgbImage(9, 7, MakeColour(255, 255, 255))));
  white.DrawTransparent(target.Dc(), 3, 4);
  white.DrawTransparentStretched(target.Dc(), 10, 2, 20, 17);
  EXPECT_EQ(target.Read().pixels, before.pixels);

  CTransBmp picture(CreateBitmapOfPicture(opaque));
  picture.DrawTransparent(target.Dc(), 5, 6);
  RgbImage copied = before;
  RgbCanvas(copied).CopyRegion(opaque, 0, 0, 9, 7, 5, 6);
  EXPECT_EQ(target.Read().pixels, copied.pixels);
  EXPECT_EQ(picture.Width(), 9);
  EXPECT_EQ(picture.Height(), 7);
}

TEST(CBitmapBtn, ChoosesPressedThenHoverThenDisabledThenNormal) {
  SkinTestWindow window;
  ASSERT_NE(window.Open(true), nullptr);
  CBitmapBtn& button = window.AutoPlayButton();
  ASSERT_EQ(CBitmapBtn::FromHandle(GetDlgItem(window.Handle(), IDC_AUTOPLAY)), &button);
  EXPECT_EQ(GetWindowLongPtrW(button.Handle(), GWL_STYLE) & (BS_TYPEMASK | WS_TABSTOP),
            BS_OWNERDRAW);
  EXPECT_NE(button.HandCursor(), nullptr);

  const auto drawnFace = [&](UINT state) {
    MemoryPicture face(kButtonFaceWidth, kButtonFaceHeight);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = IDC_AUTOPLAY;
    item.hwndItem = button.Handle();
    item.hDC = face.Dc();
    item.itemState = state;
    button.DrawItem(item);
    return face.Read().pixels;
  };
  const auto faceOf = [](int number) { return SkinPicture(number).pixels; };
  EXPECT_EQ(drawnFace(0), faceOf(150));
  EXPECT_EQ(drawnFace(ODS_DISABLED), faceOf(164));
  EXPECT_EQ(drawnFace(ODS_SELECTED | ODS_DISABLED), faceOf(152));

  // The mouse comes over the button: lit up, without taking the mouse capture (a captured
  // mouse would send the next press here after the pointer has moved on), until it leaves.
  SetForegroundWindow(window.Handle());
  SetActiveWindow(window.Handle());
  SendMessageW(button.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
  ASSERT_TRUE(button.Hover());
  EXPECT_NE(GetCapture(), button.Handle());
  EXPECT_EQ(drawnFace(ODS_DISABLED), faceOf(151));
  EXPECT_EQ(drawnFace(ODS_SELECTED), faceOf(152));
  SendMessageW(button.Handle(), WM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(button.Hover());
  // New faces clear the hover look.
  SendMessageW(button.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
  window.SetAutoPlayLook(true);
  EXPECT_FALSE(button.Hover());
  EXPECT_EQ(drawnFace(0), faceOf(153));
  SendMessageW(button.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
  SendMessageW(button.Handle(), WM_KILLFOCUS, 0, 0);
  EXPECT_FALSE(button.Hover());
}

// The user moves from one button to the next and clicks at once, while the program is busy
// reading the table: the click belongs to the button under the pointer.
TEST(CBitmapBtn, TheFirstClickCountsRightAfterThePointerArrives) {
  SkinTestWindow window;
  ASSERT_NE(window.Open(true), nullptr);
  SetForegroundWindow(window.Handle());
  const auto centre = [&](int id) {
    RECT r{};
    GetWindowRect(GetDlgItem(window.Handle(), id), &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  };
  const auto send = [](POINT at, DWORD buttons) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
    SendInput(1, &input, sizeof input);
  };
  const auto pump = [](int ms) {
    for (int waited = 0; waited < ms; waited += 10) {
      MSG message;
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
      Sleep(10);
    }
  };
  send(centre(IDC_AUTOPLAY), 0);
  pump(300);
  ASSERT_TRUE(window.AutoPlayButton().Hover());
  window.commands.clear();

  // No message is handled between the move and the click.
  const POINT showHint = centre(IDC_SHOW_HINT);
  send(showHint, 0);
  send(showHint, MOUSEEVENTF_LEFTDOWN);
  send(showHint, MOUSEEVENTF_LEFTUP);
  pump(500);
  EXPECT_EQ(window.commands, std::vector<int>{IDC_SHOW_HINT});
  EXPECT_FALSE(window.AutoPlayButton().Hover());
}

TEST(CSkinDialog, AutoPlayAndCollapseLooksSwitchFacesAndButtons) {
  SkinTestWindow window;
  ASSERT_NE(window.Open(false), nullptr);
  const HWND showHint = GetDlgItem(window.Handle(), IDC_SHOW_HINT);
  const HWND playHint = GetDlgItem(window.Handle(), IDC_PLAY_HINT);
  const auto normalFace = [](CBitmapBtn& button) {
    return PictureOfBitmap(button.FaceBitmap(CBitmapBtn::kNormal)).pixels;
  };
  EXPECT_EQ(normalFace(window.AutoPlayButton()), SkinPicture(150).pixels);
  EXPECT_EQ(normalFace(window.CollapseButton()), SkinPicture(138).pixels);
  EXPECT_EQ(normalFace(window.ShowHintButton()), SkinPicture(147).pixels);
  EXPECT_EQ(normalFace(window.PlayHintButton()), SkinPicture(144).pixels);

  window.SetAutoPlayLook(true);
  EXPECT_FALSE(IsWindowEnabled(showHint));
  EXPECT_FALSE(IsWindowEnabled(playHint));
  // Stopping while collapsed: Play Hint comes back, Show Hint stays grey.
  window.SetExpanded(false);
  window.SetCollapseLook(false);
  window.SetAutoPlayLook(false);
  EXPECT_TRUE(IsWindowEnabled(playHint));
  EXPECT_FALSE(IsWindowEnabled(showHint));
  EXPECT_EQ(normalFace(window.AutoPlayButton()), SkinPicture(150).pixels);
  EXPECT_EQ(normalFace(window.CollapseButton()), SkinPicture(141).pixels);
}

TEST(CSkinDialog, PaintsTheBackgroundAndFromTheCollapseOffsetWhenCollapsed) {
  SkinTestWindow window;
  ASSERT_NE(window.Open(false), nullptr);
  const RgbImage& background = SkinPicture(156);
  {
    MemoryPicture expanded(SkinTestWindow::kWidth, SkinTestWindow::kHeight);
    window.PaintSkin(expanded.Dc());
    EXPECT_EQ(expanded.Read().pixels, background.pixels);
  }
  constexpr int kCollapsedHeight = SkinTestWindow::kHeight - CSkinDialog::kDefaultCollapseOffset;
  window.SetExpanded(false);
  window.SetClientHeight(kCollapsedHeight);
  window.Panes().SetStatusText(StatusPanes::kStatusLine, "Playing...", true);
  MemoryPicture collapsed(SkinTestWindow::kWidth, kCollapsedHeight);
  window.PaintSkin(collapsed.Dc());
  const RgbImage painted = collapsed.Read();
  const RgbImage expected = Cut(background, 0, CSkinDialog::kDefaultCollapseOffset,
                                SkinTestWindow::kWidth, kCollapsedHeight);
  // The status line keeps its distance from the bottom edge; elsewhere the picture is exact.
  const Rect status = window.Panes().PaneRect(StatusPanes::kStatusLine);
  EXPECT_EQ(status.bottom, kCollapsedHeight - 2);
  int written = 0;
  for (int y = 0; y < kCollapsedHeight; ++y)
    for (int x = 0; x < SkinTestWindow::kWidth; ++x) {
      const bool inStatus =
          x >= status.left && x < status.right && y >= status.top && y < status.bottom;
      if (inStatus)
        written += painted.At(x, y) != expected.At(x, y);
      else
        ASSERT_EQ(painted.At(x, y), expected.At(x, y)) << x << "," << y;
    }
  EXPECT_GT(written, 20);
}

TEST(ProgramIcons, AreResourcesOfTheProgram) {
  for (const int number : {IDI_TAVLO, IDI_PLAY_SOUND, IDI_CHOOSE_FOLDER}) {
    SCOPED_TRACE(number);
    const HICON icon = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(number), IMAGE_ICON, 16, 16, 0));
    ASSERT_NE(icon, nullptr);
    DestroyIcon(icon);
  }
  EXPECT_NE(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_TAVLO), IMAGE_ICON, 32, 32,
                       LR_SHARED),
            nullptr);
}
