// The client's dialog templates as resource data.
#include <iterator>

#include "platform/afx/dialog.h"
#include "platform/hotkey.h"
#include "platform/resources.h"
#include "res/resource_ids.h"

namespace {

// The web browser control's class id, as the templates name it.
constexpr WCHAR kWebBrowserClass[] = TEXT("{8856F961-340A-11D0-A96B-00C04FD705A2}");

// Positions and sizes are in dialog units, not pixels, as the DIALOGEX text printed from them is
// read.
const DialogItemTemplate kLoginHostItems[] = {
    {kWebBrowserClass, TEXT(""), WS_CHILD | WS_VISIBLE | WS_TABSTOP, 40, 39, 302, 152, IDC_BROWSER},
};

const DialogItemTemplate kGameItems[] = {
    {kWebBrowserClass, TEXT(""), WS_CHILD | WS_VISIBLE | WS_TABSTOP, 37, 53, 290, 120, IDC_BROWSER},
    {WC_STATIC, TEXT("Static"), WS_CHILD | WS_VISIBLE, 44, 2, 50, 20, IDC_ZONE_TITLE},
};

// BS_DEFPUSHBUTTON lets Enter press the IDOK button.
const DialogItemTemplate kBossKeyItems[] = {
    {WC_BUTTON, TEXT("确定"), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 131, 26, 55, 17, IDOK},
    {HOTKEY_CLASS, TEXT(""), WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 23, 26, 96, 16, IDC_HOTKEY},
};

}  // namespace

// The number after each item array must equal its length, since dialog_script.cpp loops up to it:
// kGameItems has two entries and passes 2. The launcher has no items. A caption left out prints no
// CAPTION line.
const DialogTemplate g_dialogTemplates[] = {
    {IDD_LAUNCHER, WS_POPUP | WS_VISIBLE, WS_EX_APPWINDOW, 444, 289, nullptr, 0},
    {IDD_LOGIN_HOST, WS_POPUP, 0, 413, 239, kLoginHostItems, 1},
    {IDD_GAME, WS_POPUP, 0, 865, 433, kGameItems, 2},
    {IDD_BOSS_KEY, WS_POPUP | WS_CAPTION, 0, 217, 68, kBossKeyItems, 2, TEXT("设置老板键")},
};
// Counted from the array, so a new row is printed without another edit.
const int g_dialogTemplateCount = static_cast<int>(std::size(g_dialogTemplates));
