// Numbers of the program's resources, controls and commands, shared by the C++ code and the
// resource scripts (which is why they are macros: the resource compiler reads only those).
#pragma once

// Dialogs and menus.
#define IDD_ABOUT 100
#define IDD_MAIN_WINDOW 102
#define IDD_PROGRAM_OPTIONS 130
#define IDR_MAIN_MENU 129
#define IDR_TRAY_MENU 137

// Icons: the program's icon (window, tray), the options dialog's play and folder buttons.
#define IDI_TAVLO 128
#define IDI_PLAY_SOUND 133
#define IDI_CHOOSE_FOLDER 134

// Main window controls.
#define IDC_AUTOPLAY 1003
#define IDC_SHOW_HINT 1004
#define IDC_PLAY_HINT 1005
#define IDC_COLLAPSE 1006
#define IDC_PANEL 1009
// Hidden: the status line and the waiting notice as text, for screen readers and test drivers.
#define IDC_STATUS_TEXT 1010
// Hidden: what the learning window says and offers, one line each, buttons in brackets.
#define IDC_LEARNING_TEXT 1011

// About box controls.
#define IDC_ABOUT_NOTICE_COPYING 1000
#define IDC_ABOUT_NOTICE_TRADEMARK 999
#define IDC_ABOUT_WEBSITE_LINK 1062
#define IDC_ABOUT_CONTACT_LINK 1063

// Options dialog controls.
#define IDC_OPT_PLAY_SPEED_GROUP 1001
#define IDC_OPT_HIDE_MY_CARDS_RADIO 1013
#define IDC_OPT_YELLOW_CARDS_RADIO 1012
#define IDC_OPT_WHITE_CARDS_RADIO 1014
#define IDC_OPT_KNOCK_LIMIT 1015
#define IDC_OPT_ACES_HIGH 1016
#define IDC_OPT_REMOVE_MY_CARDS 1017
#define IDC_OPT_MY_CARDS_YELLOW 1018
#define IDC_OPT_AUTO_MARK 1019
#define IDC_OPT_BLOCK_OPPONENT 1020
#define IDC_OPT_SHOW_HAND_BLOCKS 1021
#define IDC_OPT_JOINING_ALLOW 1022
#define IDC_OPT_JOINING_DENY 1023
#define IDC_OPT_MISSING_ROBOT 1024
#define IDC_OPT_MISSING_WAIT 1025
#define IDC_OPT_TIME_EXTEND 1026
#define IDC_OPT_TIME_DONT_EXTEND 1027
#define IDC_OPT_UNDERKNOCK 1028
#define IDC_OPT_GIN_ONLY 1029
#define IDC_OPT_STRONG_ENGINE 1030
#define IDC_OPT_PLAY_SOUND 1036
#define IDC_OPT_CHOOSE_SOUND 1037
#define IDC_OPT_SOUND_FILE 1040
#define IDC_OPT_PLAY_TIME 1041
#define IDC_OPT_PLAY_AGAIN 1042
#define IDC_OPT_ALWAYS_ON_TOP 1043
#define IDC_OPT_ALWAYS_HINT 1044
#define IDC_OPT_PLAY_SPEED 1045
#define IDC_OPT_SOUND_ON_START 1047
#define IDC_OPT_DEFAULT 1161
#define IDC_OPT_MINIMIZE_TO_TRAY 1263

// Menu commands.
#define ID_PROGRAM_OPTIONS 32771
#define ID_REQUEST_FEATURE 32772
#define ID_ABOUT 32774
#define ID_WEBSITE 32775
#define ID_BUG_REPORT 32777
#define ID_ROOM_RURU 32778
#define ID_INSTRUCTIONS 32781
#define ID_LEARN_LOOK 32782
#define ID_TRAY_RESTORE 32789
#define ID_TRAY_OPTIONS 32791
#define ID_APP_EXIT 57665
// The looks in the Rooms menu: the built-in one, then each taught one.
#define ID_LOOK_FIRST 33000
#define ID_LOOK_LAST 33099

// The tray icon's callback message (WM_USER + 25).
#define WM_TRAY_CALLBACK 1049
