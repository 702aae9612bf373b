// Ids of the client's resources, controls, commands and messages.
#pragma once

// Dialog templates.
constexpr unsigned IDD_LAUNCHER = 102;
// Dialog and picture ids share one run of numbers without clashing: 154 falls between
// IDB_LAUNCHER_FRAME at 153 and IDB_GAME_PAY_NORMAL at 156.
constexpr unsigned IDD_LOGIN_HOST = 154;
constexpr unsigned IDD_GAME = 174;
constexpr unsigned IDD_BOSS_KEY = 181;

constexpr unsigned IDR_MAINFRAME = 128;  // the application icon, and the tray icon's id

// Controls of the templates.
constexpr int IDC_BROWSER = 1000;
// The key entry control of the boss key dialog; ID_BOSS_KEY_HOTKEY further down is not a control
// id.
constexpr int IDC_HOTKEY = 1003;
constexpr int IDC_ZONE_TITLE = 1005;
// The largest value 16 bits hold, which is the width of a control id in WM_COMMAND.
constexpr unsigned IDC_LOGO = 0xFFFF;

// The launcher's commands.
constexpr unsigned ID_LAUNCHER_SITE = 2001;
// WM_COMMAND carries a command in 16 bits, so new ones must stay below 65536. Each group has its
// own thousand.
constexpr unsigned ID_LAUNCHER_PAY = 2002;
constexpr unsigned ID_LAUNCHER_SERVICE = 2003;
constexpr unsigned ID_LAUNCHER_FORUM = 2004;
constexpr unsigned ID_LAUNCHER_MINIMIZE = 2005;
constexpr unsigned ID_LAUNCHER_CLOSE = 2006;

// The game window's commands.
constexpr unsigned ID_GAME_REFRESH = 3001;
// Kept apart from the launcher's command of the like name: ID_LAUNCHER_PAY is 2002, this is 3002.
constexpr unsigned ID_GAME_PAY = 3002;
constexpr unsigned ID_GAME_SITE = 3003;
constexpr unsigned ID_GAME_MINIMIZE = 3004;
constexpr unsigned ID_GAME_MAXIMIZE = 3005;
constexpr unsigned ID_GAME_CLOSE = 3006;
constexpr unsigned ID_GAME_HIDE = 3007;
constexpr unsigned ID_GAME_BOSS_KEY = 3008;
constexpr unsigned ID_GAME_CLEAR_CACHE = 3009;

// The tray icon's menu.
constexpr unsigned ID_TRAY_TOGGLE_GAME = 4001;
constexpr unsigned ID_TRAY_MUTE = 4002;
constexpr unsigned ID_TRAY_BOSS_KEY = 4003;
constexpr unsigned ID_TRAY_EXIT = 4004;

// The boss key's system-wide hotkey.
constexpr int ID_BOSS_KEY_HOTKEY = 1001;

// The message the tray icon reports to the launcher with.
constexpr unsigned WM_TRAYNOTIFY = 2024;

// PNG pictures.
constexpr unsigned IDB_LAUNCHER_FRAME = 153;
// The launcher's buttons run disabled, normal, hover: 132, 133, 134 for this one.
constexpr unsigned IDB_SITE_DISABLED = 132;
constexpr unsigned IDB_SITE_NORMAL = 133;
constexpr unsigned IDB_SITE_HOVER = 134;
constexpr unsigned IDB_PAY_DISABLED = 135;
constexpr unsigned IDB_PAY_NORMAL = 136;
constexpr unsigned IDB_PAY_HOVER = 137;
// Forum comes before service here, while the launcher's commands have service first, so a picture
// id cannot be worked out from a command's position.
constexpr unsigned IDB_FORUM_DISABLED = 138;
constexpr unsigned IDB_FORUM_NORMAL = 139;
constexpr unsigned IDB_FORUM_HOVER = 140;
constexpr unsigned IDB_SERVICE_DISABLED = 141;
constexpr unsigned IDB_SERVICE_NORMAL = 142;
constexpr unsigned IDB_SERVICE_HOVER = 143;
constexpr unsigned IDB_LAUNCHER_MIN_DISABLED = 144;
constexpr unsigned IDB_LAUNCHER_MIN_NORMAL = 145;
constexpr unsigned IDB_LAUNCHER_MIN_HOVER = 146;
constexpr unsigned IDB_LAUNCHER_CLOSE_DISABLED = 147;
constexpr unsigned IDB_LAUNCHER_CLOSE_NORMAL = 148;
constexpr unsigned IDB_LAUNCHER_CLOSE_HOVER = 149;
constexpr unsigned IDB_LOGO = 150;
// The game window's buttons run normal, disabled, hover. An offset that fits the launcher's groups
// picks the wrong picture here: first plus one is normal at 133 but disabled at 157.
constexpr unsigned IDB_GAME_PAY_NORMAL = 156;
constexpr unsigned IDB_GAME_PAY_DISABLED = 157;
constexpr unsigned IDB_GAME_PAY_HOVER = 158;
constexpr unsigned IDB_GAME_REFRESH_NORMAL = 159;
constexpr unsigned IDB_GAME_REFRESH_DISABLED = 160;
constexpr unsigned IDB_GAME_REFRESH_HOVER = 161;
constexpr unsigned IDB_GAME_SITE_NORMAL = 162;
constexpr unsigned IDB_GAME_SITE_DISABLED = 163;
constexpr unsigned IDB_GAME_SITE_HOVER = 164;
constexpr unsigned IDB_GAME_MIN_NORMAL = 165;
constexpr unsigned IDB_GAME_MIN_DISABLED = 166;
constexpr unsigned IDB_GAME_MIN_HOVER = 167;
constexpr unsigned IDB_GAME_MAX_NORMAL = 168;
constexpr unsigned IDB_GAME_MAX_DISABLED = 169;
constexpr unsigned IDB_GAME_MAX_HOVER = 170;
constexpr unsigned IDB_GAME_CLOSE_NORMAL = 171;
constexpr unsigned IDB_GAME_CLOSE_DISABLED = 172;
constexpr unsigned IDB_GAME_CLOSE_HOVER = 173;
// From here on a button has only a normal and a hover picture, so there is no disabled id to name.
constexpr unsigned IDB_GAME_BOSS_KEY_NORMAL = 177;
constexpr unsigned IDB_GAME_BOSS_KEY_HOVER = 178;
constexpr unsigned IDB_GAME_HIDE_NORMAL = 179;
constexpr unsigned IDB_GAME_HIDE_HOVER = 180;
// Does not follow on from 180, as 181 is IDD_BOSS_KEY.
constexpr unsigned IDB_GAME_CLEAR_CACHE_NORMAL = 184;
constexpr unsigned IDB_GAME_CLEAR_CACHE_HOVER = 185;
