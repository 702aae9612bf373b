// Ids of the client's resources.
#pragma once

constexpr unsigned IDD_LAUNCHER = 102;
constexpr unsigned IDD_LOGIN_HOST = 154;
constexpr unsigned IDD_GAME = 174;
constexpr unsigned IDD_BOSS_KEY = 181;

constexpr unsigned IDR_MAINFRAME = 128;  // the application icon

constexpr unsigned IDB_LAUNCHER_FRAME = 153;

constexpr int IDC_BROWSER = 1000;
constexpr int IDC_HOTKEY = 1003;
constexpr int IDC_ZONE_TITLE = 1005;
constexpr unsigned IDC_LOGO = 0xFFFF;
