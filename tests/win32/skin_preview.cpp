// skin_preview [SECONDS]: the skinned window with a sample deck and hint panel and status texts,
// shown for a few seconds so that a screenshot of it can be taken.
#include <cstdlib>

#include "app/skin_pictures.h"
#include "app/win32/panel_window.h"
#include "tests/win32/skin_test_window.h"

namespace {

class NoSearch : public PanelSource {
 public:
  CardList DisplayList() const override { return displayList; }
  int ShownDeadwood() const override { return 9; }
  Point ResultPoint(int) const override { return {-1, -1}; }
  CardList displayList;
};

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 3;
  TableMemory memory;
  NoSearch source;
  for (const char* text : {"5H", "6H", "7H", "9S", "9C", "9D", "KC", "2D", "3D", "4D"}) {
    CCard card = CCard(text[0], text[1]);
    card.x = 266 + 40 * static_cast<int>(memory.myHand.size());
    card.y = 398;
    memory.myHand.push_back(card);
    memory.deck[DeckIndex(card)].inHand = 1;
  }
  source.displayList = memory.myHand;
  source.displayList.insert(source.displayList.begin() + 3, CCard());
  source.displayList.insert(source.displayList.begin() + 7, CCard());
  memory.upcard = CCard('Q', 'S', 554, 254);
  for (const char* text : {"JS", "4C", "TH"})
    memory.deck[DeckIndex(CCard(text[0], text[1]))].discardedByOpponent = 1;
  memory.deck[DeckIndex(CCard('8', 'S'))].takenByOpponent = 1;
  memory.deck[DeckIndex(CCard('T', 'S'))].helpsOpponent = 1;
  SettingsValues settings;
  settings.myCardsYellow = true;
  const ClickPoints points{{464, 295}, {742, 557}};
  TavloDisplay display(source, memory, points, settings, SkinPictures());
  display.SetRecord(MakeRecord({kStockPile}));
  display.SetHints({kSearchedMove});

  SkinTestWindow window;
  if (window.Open(false) == nullptr)
    return 1;
  PanelWindow panel(display);
  panel.Attach(window.Handle(), IDC_PANEL);
  SetWindowTextA(window.Handle(), "Tavlo");
  window.Panes().SetStatusText(StatusPanes::kStatusLine, "Monitoring game...", true);
  window.Panes().SetStatusText(StatusPanes::kElapsed, "00:12:41", true);
  window.Panes().SetStatusText(StatusPanes::kGames, "Games: 7", true);
  window.Panes().SetStatusText(StatusPanes::kWon, "Won: 5", true);
  SetWindowPos(window.Handle(), HWND_TOP, 40, 40, 0, 0, SWP_NOSIZE);
  ShowWindow(window.Handle(), SW_SHOW);
  EnableWindow(GetDlgItem(window.Handle(), IDC_PLAY_HINT), FALSE);
  const DWORD end = GetTickCount() + static_cast<DWORD>(seconds) * 1000;
  MSG message;
  while (GetTickCount() < end) {
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (!IsDialogMessageW(window.Handle(), &message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
    }
    Sleep(20);
  }
  return 0;
}
