// Facts about the system's API that our declarations must share with the real ones: compiled against our headers
// in the Linux build and against the real headers by the Windows cross-compiler. A record the client fills in and
// hands to the system must have the same size and every field at the same place, or it compiles here and then
// fails there; a constant must have the same value.
#include <cstddef>

#include "api_headers.h"

static_assert(sizeof(BLENDFUNCTION) == 4);
static_assert(offsetof(BLENDFUNCTION, BlendOp) == 0);
static_assert(offsetof(BLENDFUNCTION, BlendFlags) == 1);
static_assert(offsetof(BLENDFUNCTION, SourceConstantAlpha) == 2);
static_assert(offsetof(BLENDFUNCTION, AlphaFormat) == 3);
static_assert(AC_SRC_OVER == 0 && AC_SRC_ALPHA == 1 && ULW_ALPHA == 2);

static_assert(sizeof(TRACKMOUSEEVENT) == 24);
static_assert(offsetof(TRACKMOUSEEVENT, cbSize) == 0);
static_assert(offsetof(TRACKMOUSEEVENT, dwFlags) == 4);
static_assert(offsetof(TRACKMOUSEEVENT, hwndTrack) == 8);
static_assert(offsetof(TRACKMOUSEEVENT, dwHoverTime) == 16);
static_assert(TME_HOVER == 1 && TME_LEAVE == 2);

static_assert(sizeof(NOTIFYICONDATAW) == 976);
static_assert(offsetof(NOTIFYICONDATAW, cbSize) == 0);
static_assert(offsetof(NOTIFYICONDATAW, hWnd) == 8);
static_assert(offsetof(NOTIFYICONDATAW, uID) == 16);
static_assert(offsetof(NOTIFYICONDATAW, uFlags) == 20);
static_assert(offsetof(NOTIFYICONDATAW, uCallbackMessage) == 24);
static_assert(offsetof(NOTIFYICONDATAW, hIcon) == 32);
static_assert(offsetof(NOTIFYICONDATAW, szTip) == 40);
static_assert(sizeof(NOTIFYICONDATAW::szTip) == 256);
static_assert(offsetof(NOTIFYICONDATAW, guidItem) == 952);
static_assert(offsetof(NOTIFYICONDATAW, hBalloonIcon) == 968);
static_assert(NIM_ADD == 0 && NIM_DELETE == 2);
static_assert(NIF_MESSAGE == 1 && NIF_ICON == 2 && NIF_TIP == 4);

static_assert(sizeof(DOCHOSTUIINFO) == 32);
static_assert(offsetof(DOCHOSTUIINFO, cbSize) == 0);
static_assert(offsetof(DOCHOSTUIINFO, dwFlags) == 4);
static_assert(offsetof(DOCHOSTUIINFO, pchHostCss) == 16);
static_assert(DOCHOSTUIFLAG_NO3DBORDER == 0x4 && DOCHOSTUIFLAG_SCROLL_NO == 0x8);

static_assert(sizeof(DISPPARAMS) == 24);
static_assert(offsetof(DISPPARAMS, rgvarg) == 0);
static_assert(offsetof(DISPPARAMS, rgdispidNamedArgs) == 8);
static_assert(offsetof(DISPPARAMS, cArgs) == 16);
static_assert(offsetof(DISPPARAMS, cNamedArgs) == 20);

static_assert(SW_HIDE == 0 && SW_SHOWNORMAL == 1 && SW_SHOWMAXIMIZED == 3 && SW_SHOW == 5 && SW_MINIMIZE == 6 &&
              SW_RESTORE == 9);

static_assert(sizeof(MSG) == 48);
static_assert(offsetof(MSG, hwnd) == 0);
static_assert(offsetof(MSG, message) == 8);
static_assert(offsetof(MSG, wParam) == 16);
static_assert(offsetof(MSG, lParam) == 24);
static_assert(offsetof(MSG, time) == 32);
static_assert(offsetof(MSG, pt) == 36);

static_assert(sizeof(WNDCLASSEXW) == 80);
static_assert(offsetof(WNDCLASSEXW, lpfnWndProc) == 8);
static_assert(offsetof(WNDCLASSEXW, hInstance) == 24);
static_assert(offsetof(WNDCLASSEXW, lpszClassName) == 64);

static_assert(sizeof(CREATESTRUCTW) == 80);
static_assert(offsetof(CREATESTRUCTW, lpCreateParams) == 0);
static_assert(offsetof(CREATESTRUCTW, hwndParent) == 24);
static_assert(offsetof(CREATESTRUCTW, cy) == 32);
static_assert(offsetof(CREATESTRUCTW, style) == 48);
static_assert(offsetof(CREATESTRUCTW, lpszName) == 56);
static_assert(offsetof(CREATESTRUCTW, dwExStyle) == 72);

static_assert(WM_NCCREATE == 0x81 && WM_NCDESTROY == 0x82 && WM_GETDLGCODE == 0x87);
static_assert(GWLP_WNDPROC == -4 && GWLP_ID == -12 && GWLP_USERDATA == -21);
static_assert(PM_NOREMOVE == 0 && PM_REMOVE == 1);
static_assert(DLGC_WANTARROWS == 1 && DLGC_WANTTAB == 2 && DLGC_WANTALLKEYS == 4 && DLGC_WANTMESSAGE == 4 &&
              DLGC_DEFPUSHBUTTON == 0x10 && DLGC_UNDEFPUSHBUTTON == 0x20 && DLGC_WANTCHARS == 0x80 &&
              DLGC_STATIC == 0x100 && DLGC_BUTTON == 0x2000);
static_assert(WM_MOUSEFIRST == 0x200 && WM_MOUSELAST == 0x20E);
