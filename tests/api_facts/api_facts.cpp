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
