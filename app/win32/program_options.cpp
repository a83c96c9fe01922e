#include "app/win32/program_options.h"

#include <commctrl.h>
#include <commdlg.h>
#include <mmsystem.h>

#include <memory>
#include <utility>

#include "app/win32/check_box_focus.h"
#include "app/win32/resource_ids.h"
#include "settings/config.h"
#include "settings/program_path.h"

namespace {

struct Box {
  int id;
  bool OptionsFields::*field;
};

// Every check box and radio button, whatever it stands for.
constexpr Box kBoxes[] = {
    {IDC_OPT_ALWAYS_ON_TOP, &OptionsFields::alwaysOnTop},
    {IDC_OPT_ALWAYS_HINT, &OptionsFields::alwaysHint},
    {IDC_OPT_MINIMIZE_TO_TRAY, &OptionsFields::minimizeToTray},
    {IDC_OPT_PLAY_AGAIN, &OptionsFields::alwaysPlayAgain},
    {IDC_OPT_SOUND_ON_START, &OptionsFields::playSoundOnStart},
    {IDC_OPT_REMOVE_MY_CARDS, &OptionsFields::myCardsHide},
    {IDC_OPT_MY_CARDS_YELLOW, &OptionsFields::myCardsYellow},
    {IDC_OPT_AUTO_MARK, &OptionsFields::autoMark},
    {IDC_OPT_ACES_HIGH, &OptionsFields::acesHigh},
    {IDC_OPT_BLOCK_OPPONENT, &OptionsFields::blockOpponent},
    {IDC_OPT_SHOW_HAND_BLOCKS, &OptionsFields::showHandBlocks},
    {IDC_OPT_UNDERKNOCK, &OptionsFields::underknock},
    {IDC_OPT_GIN_ONLY, &OptionsFields::playforGin},
    {IDC_OPT_STRONG_ENGINE, &OptionsFields::strongEngine},
    {IDC_OPT_YELLOW_CARDS_RADIO, &OptionsFields::yellowCardsRadio},
    {IDC_OPT_HIDE_MY_CARDS_RADIO, &OptionsFields::hideMyCardsRadio},
    {IDC_OPT_WHITE_CARDS_RADIO, &OptionsFields::whiteCardsRadio},
    {IDC_OPT_JOINING_ALLOW, &OptionsFields::joiningAllow},
    {IDC_OPT_JOINING_DENY, &OptionsFields::joiningDeny},
    {IDC_OPT_MISSING_ROBOT, &OptionsFields::missingRobot},
    {IDC_OPT_MISSING_WAIT, &OptionsFields::missingWait},
    {IDC_OPT_TIME_EXTEND, &OptionsFields::timeExtend},
    {IDC_OPT_TIME_DONT_EXTEND, &OptionsFields::timeDontExtend},
};

void FillList(HWND list, const auto& items) {
  for (const char* item : items)
    SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
}

void InitTrackbarClass() {
  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
}

}  // namespace

CProgramOptions::CProgramOptions(HWND parent, SettingsValues& settings,
                                 std::function<void()> requestRecompute, HICON playIcon,
                                 HICON folderIcon, std::string settingsPath)
    : parent_(parent),
      settings_(settings),
      requestRecompute_(std::move(requestRecompute)),
      playIcon_(playIcon),
      folderIcon_(folderIcon),
      settingsPath_(std::move(settingsPath)) {}

CProgramOptions::~CProgramOptions() {
  if (window_ && !modal_)
    DestroyWindow(window_);
}

INT_PTR CProgramOptions::DoModal() {
  InitTrackbarClass();
  modal_ = true;
  result_ = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_PROGRAM_OPTIONS),
                            parent_, DialogProc, reinterpret_cast<LPARAM>(this));
  return result_;
}

HWND CProgramOptions::CreateModeless() {
  InitTrackbarClass();
  modal_ = false;
  HWND window = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_PROGRAM_OPTIONS),
                                   parent_, DialogProc, reinterpret_cast<LPARAM>(this));
  if (window)
    ShowWindow(window, SW_SHOW);
  return window;
}

INT_PTR CALLBACK CProgramOptions::DialogProc(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(window, DWLP_USER, lParam);
    reinterpret_cast<CProgramOptions*>(lParam)->window_ = window;
  }
  auto* self = reinterpret_cast<CProgramOptions*>(GetWindowLongPtrA(window, DWLP_USER));
  if (!self)
    return FALSE;
  const INT_PTR handled = self->HandleMessage(message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    self->window_ = nullptr;
    SetWindowLongPtrA(window, DWLP_USER, 0);
  }
  return handled;
}

INT_PTR CProgramOptions::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInitDialog();
      return TRUE;
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_NOTIFY:
      if (reinterpret_cast<const NMHDR*>(lParam)->code != NM_CUSTOMDRAW)
        return FALSE;
      SetWindowLongPtrA(window_, DWLP_MSGRESULT,
                        CheckBoxCustomDraw(*reinterpret_cast<const NMCUSTOMDRAW*>(lParam)));
      return TRUE;
    case WM_HSCROLL:
      if (reinterpret_cast<HWND>(lParam) == GetDlgItem(window_, IDC_OPT_PLAY_SPEED)) {
        form_->SliderMoved(
            static_cast<int>(SendDlgItemMessageA(window_, IDC_OPT_PLAY_SPEED, TBM_GETPOS, 0, 0)));
        ShowPlaySpeedCaption();
      }
      return FALSE;  // the trackbar scrolls on its own
    default:
      return FALSE;
  }
}

void CProgramOptions::OnInitDialog() {
  SendDlgItemMessageA(window_, IDC_OPT_PLAY_SPEED, TBM_SETRANGE, FALSE,
                      MAKELPARAM(OptionsForm::kMinPlaySpeed, OptionsForm::kMaxPlaySpeed));
  SendDlgItemMessageA(window_, IDC_OPT_PLAY_SPEED, TBM_SETTICFREQ, 1, 0);
  SendDlgItemMessageA(window_, IDC_OPT_CHOOSE_SOUND, BM_SETIMAGE, IMAGE_ICON,
                      reinterpret_cast<LPARAM>(folderIcon_));
  SendDlgItemMessageA(window_, IDC_OPT_PLAY_SOUND, BM_SETIMAGE, IMAGE_ICON,
                      reinterpret_cast<LPARAM>(playIcon_));
  FillList(GetDlgItem(window_, IDC_OPT_PLAY_TIME), OptionsForm::kPlayTimeItems);
  FillList(GetDlgItem(window_, IDC_OPT_KNOCK_LIMIT), OptionsForm::kKnockLimitItems);
  FitCheckBoxesToLabels(window_);

  form_.emplace(settings_);
  PushControls();
  ShowPlaySpeedCaption();
  ShowEnabling();
}

void CProgramOptions::OnCommand(int id, int code) {
  switch (id) {
    case IDC_OPT_SOUND_ON_START:
      form_->SoundOnStartClicked(ReadControls());
      ShowEnabling();
      break;
    case IDC_OPT_PLAY_AGAIN:
      form_->PlayAgainClicked(ReadControls());
      PushControls();
      ShowEnabling();
      break;
    case IDC_OPT_PLAY_TIME:
      if (code == CBN_SELCHANGE) {
        form_->PlayTimeSelected(ReadControls());
        PushControls();
      }
      break;
    case IDC_OPT_PLAY_SOUND:
      PlaySoundFile();
      break;
    case IDC_OPT_CHOOSE_SOUND:
      ChooseSoundFile();
      break;
    case IDC_OPT_DEFAULT:
      form_->Default();
      PushControls();
      ShowPlaySpeedCaption();
      ShowEnabling();
      break;
    case IDOK:
      OnOk();
      break;
    case IDCANCEL:
      End(IDCANCEL);
      break;
    default:
      break;
  }
}

void CProgramOptions::OnOk() {
  const auto config = settingsPath_.empty() ? std::make_unique<CConfig>()
                                            : std::make_unique<CConfig>(settingsPath_);
  saved_ = form_->Accept(ReadControls(), *config);
  if (!saved_)
    MessageBoxA(window_, form_->SaveProblem().c_str(), "Tavlo", MB_OK | MB_ICONWARNING);
  if (requestRecompute_)
    requestRecompute_();
  End(IDOK);
}

void CProgramOptions::End(INT_PTR result) {
  result_ = result;
  if (modal_)
    EndDialog(window_, result);
  else
    DestroyWindow(window_);
}

OptionsFields CProgramOptions::ReadControls() const {
  OptionsFields fields;
  for (const Box& box : kBoxes)
    fields.*box.field = IsDlgButtonChecked(window_, box.id) == BST_CHECKED;

  HWND edit = GetDlgItem(window_, IDC_OPT_SOUND_FILE);
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(edit)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(edit, text.data(), text.size())));
  fields.soundFile = text;

  // CB_ERR is the lists' no-selection index already.
  fields.playTimeIndex =
      static_cast<int>(SendDlgItemMessageA(window_, IDC_OPT_PLAY_TIME, CB_GETCURSEL, 0, 0));
  fields.knockLimitIndex =
      static_cast<int>(SendDlgItemMessageA(window_, IDC_OPT_KNOCK_LIMIT, CB_GETCURSEL, 0, 0));
  fields.playSpeed =
      static_cast<int>(SendDlgItemMessageA(window_, IDC_OPT_PLAY_SPEED, TBM_GETPOS, 0, 0));
  return fields;
}

void CProgramOptions::PushControls() {
  const OptionsFields& fields = form_->Fields();
  for (const Box& box : kBoxes)
    CheckDlgButton(window_, box.id, fields.*box.field ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemTextA(window_, IDC_OPT_SOUND_FILE, fields.soundFile.c_str());
  SendDlgItemMessageA(window_, IDC_OPT_PLAY_TIME, CB_SETCURSEL, fields.playTimeIndex, 0);
  SendDlgItemMessageA(window_, IDC_OPT_KNOCK_LIMIT, CB_SETCURSEL, fields.knockLimitIndex, 0);
  SendDlgItemMessageA(window_, IDC_OPT_PLAY_SPEED, TBM_SETPOS, TRUE, fields.playSpeed);
}

void CProgramOptions::ShowEnabling() {
  const BOOL sound = form_->SoundControlsEnabled() ? TRUE : FALSE;
  for (int id : {IDC_OPT_SOUND_FILE, IDC_OPT_PLAY_SOUND, IDC_OPT_CHOOSE_SOUND})
    EnableWindow(GetDlgItem(window_, id), sound);
  EnableWindow(GetDlgItem(window_, IDC_OPT_PLAY_TIME), form_->PlayTimeListEnabled() ? TRUE : FALSE);
}

void CProgramOptions::ShowPlaySpeedCaption() {
  SetDlgItemTextA(window_, IDC_OPT_PLAY_SPEED_GROUP, form_->PlaySpeedCaption().c_str());
}

void CProgramOptions::PlaySoundFile() {
  const std::string path = form_->SoundToPlay(ReadControls(), ProgramFolder());
  if (!path.empty())
    sndPlaySoundA(path.c_str(), SND_ASYNC);
}

void CProgramOptions::ChooseSoundFile() {
  char file[MAX_PATH] = "*.wav";
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = window_;
  dialog.lpstrFile = file;
  dialog.nMaxFile = MAX_PATH;
  dialog.lpstrDefExt = "wav";
  dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
  if (!GetOpenFileNameA(&dialog))
    return;
  form_->SoundFileChosen(file);
  SetDlgItemTextA(window_, IDC_OPT_SOUND_FILE, file);
}
