// Facts about the system's API that our declarations must share with the real ones: compiled against our headers
// in the Linux build and against the real headers by the Windows cross-compiler. A record the client fills in and
// hands to the system must have the same size and every field at the same place, or it compiles here and then
// fails there; a constant must have the same value.
#include <cstddef>

#include "api_headers.h"

// Four one-byte fields with no padding. The record reaches the system through the pblend pointer
// of UPDATELAYEREDWINDOWINFO, checked further down.
static_assert(sizeof(BLENDFUNCTION) == 4);
static_assert(offsetof(BLENDFUNCTION, BlendOp) == 0);
static_assert(offsetof(BLENDFUNCTION, BlendFlags) == 1);
static_assert(offsetof(BLENDFUNCTION, SourceConstantAlpha) == 2);
static_assert(offsetof(BLENDFUNCTION, AlphaFormat) == 3);
static_assert(AC_SRC_OVER == 0 && AC_SRC_ALPHA == 1 && ULW_ALPHA == 2);

// The sizes here are those of a 64-bit build, with 8-byte pointers and handles. The fields end at
// 8 + 8 + 4 = 20, and the handle's alignment rounds the record up to 24.
static_assert(sizeof(TRACKMOUSEEVENT) == 24);
static_assert(offsetof(TRACKMOUSEEVENT, cbSize) == 0);
static_assert(offsetof(TRACKMOUSEEVENT, dwFlags) == 4);
static_assert(offsetof(TRACKMOUSEEVENT, hwndTrack) == 8);
static_assert(offsetof(TRACKMOUSEEVENT, dwHoverTime) == 16);
// Separate bits, so that the image button can ask for both in one call: 1 | 2 = 3.
static_assert(TME_HOVER == 1 && TME_LEAVE == 2);

// The shell reads cbSize to learn which form of the record it was given, so a wrong size can make
// it refuse the icon or misread the fields. The last field starts at 968 and is a handle of 8
// bytes, which gives 976.
static_assert(sizeof(NOTIFYICONDATAW) == 976);
static_assert(offsetof(NOTIFYICONDATAW, cbSize) == 0);
static_assert(offsetof(NOTIFYICONDATAW, hWnd) == 8);
static_assert(offsetof(NOTIFYICONDATAW, uID) == 16);
static_assert(offsetof(NOTIFYICONDATAW, uFlags) == 20);
static_assert(offsetof(NOTIFYICONDATAW, uCallbackMessage) == 24);
// The callback message ends at 28; four bytes of padding bring the handle to a multiple of 8.
static_assert(offsetof(NOTIFYICONDATAW, hIcon) == 32);
static_assert(offsetof(NOTIFYICONDATAW, szTip) == 40);
// 128 units of 2 bytes. With a 4-byte unit, as wchar_t has on Linux, this would be 512, so the
// line also pins the width of WCHAR.
static_assert(sizeof(NOTIFYICONDATAW::szTip) == 256);
// Covers the fields not named here: the tip ends at 296, two DWORDs at 304, the 256-unit balloon
// text at 816, the version or timeout at 820, the 64-unit title at 948 and its flags at 952.
static_assert(offsetof(NOTIFYICONDATAW, guidItem) == 952);
static_assert(offsetof(NOTIFYICONDATAW, hBalloonIcon) == 968);
static_assert(NIM_ADD == 0 && NIM_DELETE == 2);
// Bits that say which fields are filled in; an icon with a tip and a callback has 1 | 2 | 4 = 7.
static_assert(NIF_MESSAGE == 1 && NIF_ICON == 2 && NIF_TIP == 4);

static_assert(sizeof(DOCHOSTUIINFO) == 32);
static_assert(offsetof(DOCHOSTUIINFO, cbSize) == 0);
static_assert(offsetof(DOCHOSTUIINFO, dwFlags) == 4);
// A third DWORD lies at 8, and padding from 12 to 16 aligns the pointer. One more pointer after
// this one completes the 32 bytes.
static_assert(offsetof(DOCHOSTUIINFO, pchHostCss) == 16);
static_assert(DOCHOSTUIFLAG_NO3DBORDER == 0x4 && DOCHOSTUIFLAG_SCROLL_NO == 0x8 &&
              DOCHOSTUIFLAG_DPI_AWARE == 0x40000000);

// Two pointers, then two 4-byte counts, which fill 24 bytes without padding. Automation passes the
// arguments in rgvarg last first, so the first argument is at index cArgs - 1.
static_assert(sizeof(DISPPARAMS) == 24);
static_assert(offsetof(DISPPARAMS, rgvarg) == 0);
static_assert(offsetof(DISPPARAMS, rgdispidNamedArgs) == 8);
static_assert(offsetof(DISPPARAMS, cArgs) == 16);
static_assert(offsetof(DISPPARAMS, cNamedArgs) == 20);

// MF_STRING is 0, no bit at all: an item is text when no other kind is set, and it cannot be
// tested for with &.
static_assert(MF_STRING == 0 && MF_GRAYED == 1 && MF_SEPARATOR == 0x800);
static_assert(TPM_RIGHTBUTTON == 2 && TPM_BOTTOMALIGN == 0x20);
static_assert(ERROR_INVALID_WINDOW_HANDLE == 1400 && ERROR_INVALID_MENU_HANDLE == 1401 && WM_NULL == 0);

// Plain numbers, not bits, so they cannot be combined. CreateShortcut and OpenSitePage both pass
// SW_SHOWNORMAL.
static_assert(SW_HIDE == 0 && SW_SHOWNORMAL == 1 && SW_SHOWMAXIMIZED == 3 && SW_SHOW == 5 && SW_MINIMIZE == 6 &&
              SW_RESTORE == 9);

// The message number ends at 12 and wParam starts at 16, after padding. The point ends at 44, and
// alignment to 8 rounds the size up to 48.
static_assert(sizeof(MSG) == 48);
static_assert(offsetof(MSG, hwnd) == 0);
static_assert(offsetof(MSG, message) == 8);
static_assert(offsetof(MSG, wParam) == 16);
static_assert(offsetof(MSG, lParam) == 24);
static_assert(offsetof(MSG, time) == 32);
static_assert(offsetof(MSG, pt) == 36);

// Three offsets stand for the rest: a field missing or of the wrong width before any of them would
// move it. The small icon's handle follows the class name at 72 and ends the record at 80.
static_assert(sizeof(WNDCLASSEXW) == 80);
static_assert(offsetof(WNDCLASSEXW, lpfnWndProc) == 8);
static_assert(offsetof(WNDCLASSEXW, hInstance) == 24);
static_assert(offsetof(WNDCLASSEXW, lpszClassName) == 64);

// The fields run roughly in the reverse order of CreateWindowExW's parameters, which is why the
// height comes before the width. The style ends at 52 and the name's pointer waits until 56; the
// extended style ends at 76, rounded up to 80.
static_assert(sizeof(CREATESTRUCTW) == 80);
static_assert(offsetof(CREATESTRUCTW, lpCreateParams) == 0);
static_assert(offsetof(CREATESTRUCTW, hwndParent) == 24);
static_assert(offsetof(CREATESTRUCTW, cy) == 32);
static_assert(offsetof(CREATESTRUCTW, style) == 48);
static_assert(offsetof(CREATESTRUCTW, lpszName) == 56);
static_assert(offsetof(CREATESTRUCTW, dwExStyle) == 72);

static_assert(WM_NCCREATE == 0x81 && WM_NCDESTROY == 0x82 && WM_GETDLGCODE == 0x87);
// Negative indexes name the system's own slots of a window; indexes from 0 up address the extra
// bytes its class reserved.
static_assert(GWLP_WNDPROC == -4 && GWLP_ID == -12 && GWLP_USERDATA == -21);
static_assert(PM_NOREMOVE == 0 && PM_REMOVE == 1);
// Two names share the value 4, so an answer with DLGC_WANTALLKEYS is also one with
// DLGC_WANTMESSAGE. The codes are bits, and a control may return several at once.
static_assert(DLGC_WANTARROWS == 1 && DLGC_WANTTAB == 2 && DLGC_WANTALLKEYS == 4 && DLGC_WANTMESSAGE == 4 &&
              DLGC_DEFPUSHBUTTON == 0x10 && DLGC_UNDEFPUSHBUTTON == 0x20 && DLGC_WANTCHARS == 0x80 &&
              DLGC_STATIC == 0x100 && DLGC_BUTTON == 0x2000);
// The upper end depends on the Windows version the headers are set for; 0x20E takes in the
// horizontal wheel.
static_assert(WM_MOUSEFIRST == 0x200 && WM_MOUSELAST == 0x20E);
// Geometry.
static_assert(sizeof(POINT) == 8 && offsetof(POINT, x) == 0 && offsetof(POINT, y) == 4);
// Pins LONG to 4 bytes. A plain long has 8 on 64-bit Linux, and a SIZE made of those would be 16.
static_assert(sizeof(SIZE) == 8 && offsetof(SIZE, cx) == 0 && offsetof(SIZE, cy) == 4);
static_assert(sizeof(RECT) == 16 && offsetof(RECT, left) == 0 && offsetof(RECT, top) == 4 &&
              offsetof(RECT, right) == 8 && offsetof(RECT, bottom) == 12);
// Five POINTs of 8 bytes, the first of them reserved, so the maximised size starts at 8.
static_assert(sizeof(MINMAXINFO) == 40 && offsetof(MINMAXINFO, ptMaxSize) == 8 &&
              offsetof(MINMAXINFO, ptMaxPosition) == 16 && offsetof(MINMAXINFO, ptMinTrackSize) == 24);
// No pointer inside, hence alignment to 4 only: 4 for the size field, 16 for each of two
// rectangles and 4 for the flags make 40.
static_assert(sizeof(MONITORINFO) == 40 && offsetof(MONITORINFO, rcMonitor) == 4 &&
              offsetof(MONITORINFO, rcWork) == 20 && offsetof(MONITORINFO, dwFlags) == 36);
static_assert(MONITORINFOF_PRIMARY == 1 && MONITOR_DEFAULTTONULL == 0 && MONITOR_DEFAULTTOPRIMARY == 1 &&
              MONITOR_DEFAULTTONEAREST == 2);

// Painting, fonts and layered windows.
static_assert(sizeof(PAINTSTRUCT) == 72);
// The rectangle fills 12 to 28. The 32 reserved bytes end at 68, and the handle at the front
// rounds the size up to 72.
static_assert(offsetof(PAINTSTRUCT, hdc) == 0 && offsetof(PAINTSTRUCT, fErase) == 8 &&
              offsetof(PAINTSTRUCT, rcPaint) == 12 && offsetof(PAINTSTRUCT, fRestore) == 28 &&
              offsetof(PAINTSTRUCT, fIncUpdate) == 32 && offsetof(PAINTSTRUCT, rgbReserved) == 36);
// Five LONGs take 20 bytes, eight one-byte fields bring that to 28, and a face name of 32 two-byte
// units ends at 92.
static_assert(sizeof(LOGFONTW) == 92);
static_assert(offsetof(LOGFONTW, lfWeight) == 16 && offsetof(LOGFONTW, lfItalic) == 20 &&
              offsetof(LOGFONTW, lfCharSet) == 23 && offsetof(LOGFONTW, lfPitchAndFamily) == 27 &&
              offsetof(LOGFONTW, lfFaceName) == 28);
static_assert(sizeof(UPDATELAYEREDWINDOWINFO) == 80);
// Two gaps come from alignment: the colour key ends at 52 but pblend starts at 56, and the flags
// end at 68 but prcDirty starts at 72.
static_assert(offsetof(UPDATELAYEREDWINDOWINFO, cbSize) == 0 && offsetof(UPDATELAYEREDWINDOWINFO, hdcDst) == 8 &&
              offsetof(UPDATELAYEREDWINDOWINFO, pptDst) == 16 && offsetof(UPDATELAYEREDWINDOWINFO, psize) == 24 &&
              offsetof(UPDATELAYEREDWINDOWINFO, hdcSrc) == 32 && offsetof(UPDATELAYEREDWINDOWINFO, pptSrc) == 40 &&
              offsetof(UPDATELAYEREDWINDOWINFO, crKey) == 48 && offsetof(UPDATELAYEREDWINDOWINFO, pblend) == 56 &&
              offsetof(UPDATELAYEREDWINDOWINFO, dwFlags) == 64 && offsetof(UPDATELAYEREDWINDOWINFO, prcDirty) == 72);
static_assert(TRANSPARENT == 1 && OPAQUE == 2 && BLACK_BRUSH == 4 && DEFAULT_CHARSET == 1 && FW_NORMAL == 400);
// DT_LEFT has no bit of its own; it is what holds when neither centring nor right alignment is
// asked for.
static_assert(DT_LEFT == 0 && DT_WORDBREAK == 0x10);

// COM and automation.
static_assert(sizeof(GUID) == 16 && offsetof(GUID, Data4) == 8);
// The type and three reserved words take 8 bytes. The value's union is as large as its largest
// member, a pair of pointers, so 16 more make 24.
static_assert(sizeof(VARIANT) == 24 && offsetof(VARIANT, vt) == 0);
// These members share one place, and only vt tells which of them may be read.
static_assert(offsetof(VARIANT, lVal) == 8 && offsetof(VARIANT, bstrVal) == 8 && offsetof(VARIANT, pboolVal) == 8 &&
              offsetof(VARIANT, ppdispVal) == 8);
// VT_BYREF is added to a type: a pointer to a boolean has 0x4000 | 11 = 0x400B, and its value is
// then in pboolVal rather than in the record itself.
static_assert(VT_EMPTY == 0 && VT_I4 == 3 && VT_BSTR == 8 && VT_DISPATCH == 9 && VT_ERROR == 10 && VT_BOOL == 11 &&
              VT_VARIANT == 12 && VT_UI4 == 19 && VT_BYREF == 0x4000);
// True has all 16 bits set, so comparing such a value with TRUE, which is 1, would fail.
static_assert(VARIANT_TRUE == -1 && VARIANT_FALSE == 0);
// A literal such as 0x80004001 is unsigned, while HRESULT is signed; without the cast the
// comparison would mix the two. Failures have the top bit set and are negative, so S_FALSE, being
// 1, counts as success.
static_assert(S_OK == 0 && S_FALSE == 1 && E_NOTIMPL == static_cast<HRESULT>(0x80004001) &&
              E_NOINTERFACE == static_cast<HRESULT>(0x80004002) && E_POINTER == static_cast<HRESULT>(0x80004003) &&
              E_FAIL == static_cast<HRESULT>(0x80004005) && E_INVALIDARG == static_cast<HRESULT>(0x80070057) &&
              DISP_E_UNKNOWNNAME == static_cast<HRESULT>(0x80020006) &&
              DISP_E_PARAMNOTFOUND == static_cast<HRESULT>(0x80020004));
// The first three are bits, and a caller may set more than one: a script reading a value can ask
// for method and property get together, 1 | 2 = 3.
static_assert(DISPATCH_METHOD == 1 && DISPATCH_PROPERTYGET == 2 && DISPATCH_PROPERTYPUT == 4 && DISPID_UNKNOWN == -1);
// Event numbers arrive as the member id in IDispatch::Invoke. A wrong one would compile and the
// event would simply go unhandled.
static_assert(DISPID_REFRESH == -550 && DISPID_BEFORENAVIGATE2 == 250 && DISPID_NAVIGATECOMPLETE2 == 252 &&
              DISPID_DOCUMENTCOMPLETE == 259 && DISPID_NAVIGATEERROR == 271 &&
              INET_E_RESOURCE_NOT_FOUND == static_cast<HRESULT>(0x800C0005u));
static_assert(DISPID_NEWWINDOW2 == 251 && DISPID_NEWWINDOW3 == 273 && NWMF_USERINITED == 0x2);

static_assert(sizeof(OLECMD) == 8 && offsetof(OLECMD, cmdID) == 0 && offsetof(OLECMD, cmdf) == 4);
// The text starts at 12 with one declared unit, so the fields end at 14 and the size is rounded to
// 16. The buffer's real length is in cwBuf, not in the type.
static_assert(sizeof(OLECMDTEXT) == 16 && offsetof(OLECMDTEXT, cwBuf) == 8 && offsetof(OLECMDTEXT, rgwz) == 12);
static_assert(OLECMDID_SHOWSCRIPTERROR == 40);
static_assert(OLECMDERR_E_NOTSUPPORTED == static_cast<HRESULT>(0x80040100u) &&
              OLECMDERR_E_UNKNOWNGROUP == static_cast<HRESULT>(0x80040104u));
static_assert(CONTEXT_MENU_DEFAULT == 0);
static_assert(CLSCTX_INPROC_SERVER == 1 && REGDB_E_CLASSNOTREG == static_cast<HRESULT>(0x80040154) &&
              CLASS_E_NOAGGREGATION == static_cast<HRESULT>(0x80040110));

// Streams over global memory.
static_assert(GMEM_FIXED == 0 && STREAM_SEEK_SET == 0 && STREAM_SEEK_CUR == 1 && STREAM_SEEK_END == 2);
// IStream::Seek takes the first of these by value, so the size is part of how the call passes its
// arguments.
static_assert(sizeof(LARGE_INTEGER) == 8 && sizeof(ULARGE_INTEGER) == 8);
// Three 8-byte file times fill the space from 24 to 48 between the size and the mode. The reserved
// DWORD ends the record at 80, so no padding follows.
static_assert(sizeof(STATSTG) == 80 && offsetof(STATSTG, type) == 8 && offsetof(STATSTG, cbSize) == 16 &&
              offsetof(STATSTG, grfMode) == 48 && offsetof(STATSTG, clsid) == 56 && offsetof(STATSTG, reserved) == 76);
// With STATFLAG_NONAME a stream's Stat leaves out the name, and the caller has no string to free.
static_assert(STGTY_STREAM == 2 && STATFLAG_NONAME == 1);
static_assert(STG_E_INVALIDFUNCTION == static_cast<HRESULT>(0x80030001) &&
              STG_E_INVALIDPOINTER == static_cast<HRESULT>(0x80030009) &&
              STG_E_MEDIUMFULL == static_cast<HRESULT>(0x80030070));

// GDI+.
static_assert(sizeof(Gdiplus::GdiplusStartupInput) == 24);
static_assert(Gdiplus::Ok == 0 && Gdiplus::GenericError == 1 && Gdiplus::InvalidParameter == 2 &&
              Gdiplus::OutOfMemory == 3 && Gdiplus::FileNotFound == 10 && Gdiplus::UnknownImageFormat == 13);
static_assert(Gdiplus::UnitPixel == 2 && Gdiplus::UnitPoint == 3 && Gdiplus::FontStyleRegular == 0 &&
              Gdiplus::FontStyleBold == 1);
// Near and far follow the reading direction: near is the left edge in text that runs left to
// right.
static_assert(Gdiplus::StringAlignmentNear == 0 && Gdiplus::StringAlignmentCenter == 1 &&
              Gdiplus::StringAlignmentFar == 2);

// Messages and their parameters.
static_assert(WM_CREATE == 0x1 && WM_DESTROY == 0x2 && WM_MOVE == 0x3 && WM_SIZE == 0x5 && WM_SETFOCUS == 0x7 &&
              WM_KILLFOCUS == 0x8 && WM_ENABLE == 0xA && WM_PAINT == 0xF && WM_CLOSE == 0x10 && WM_QUIT == 0x12 &&
              WM_ERASEBKGND == 0x14 && WM_SETCURSOR == 0x20 && WM_GETMINMAXINFO == 0x24 && WM_ICONERASEBKGND == 0x27 &&
              WM_SETFONT == 0x30 && WM_GETFONT == 0x31 && WM_SETICON == 0x80 && WM_NCLBUTTONDOWN == 0xA1);
// The first key message and WM_KEYDOWN are the same number, so a range test from WM_KEYFIRST to
// WM_KEYLAST includes key presses.
static_assert(WM_KEYFIRST == 0x100 && WM_KEYDOWN == 0x100 && WM_KEYUP == 0x101 && WM_CHAR == 0x102 &&
              WM_KEYLAST == 0x109 && WM_INITDIALOG == 0x110 && WM_COMMAND == 0x111 && WM_SYSCOMMAND == 0x112 &&
              WM_CTLCOLORBTN == 0x135 && WM_CTLCOLORDLG == 0x136 && WM_CTLCOLORSTATIC == 0x138);
// Hover and leave, at 0x2A1 and 0x2A3, lie outside the range 0x200 to 0x20E, so a test for mouse
// messages by that range misses them.
static_assert(WM_MOUSEMOVE == 0x200 && WM_LBUTTONDOWN == 0x201 && WM_LBUTTONUP == 0x202 && WM_LBUTTONDBLCLK == 0x203 &&
              WM_RBUTTONDOWN == 0x204 && WM_RBUTTONUP == 0x205 && WM_MOUSEHOVER == 0x2A1 && WM_MOUSELEAVE == 0x2A3 &&
              WM_USER == 0x400 && WM_HOTKEY == 0x312);
static_assert(SIZE_RESTORED == 0 && SIZE_MINIMIZED == 1 && SIZE_MAXIMIZED == 2);
// The system uses the low four bits of a WM_SYSCOMMAND's wParam itself; mask with 0xFFF0 before
// comparing with an SC_ value.
static_assert(SC_MOVE == 0xF010 && SC_CLOSE == 0xF060 && HTCLIENT == 1 && HTCAPTION == 2);
static_assert(ICON_SMALL == 0 && ICON_BIG == 1 && MK_LBUTTON == 1 && MK_RBUTTON == 2);
// These bits apply to the high word of a key message's lParam: KF_UP, 0x8000 there, is bit 31 of
// the low 32 bits.
static_assert(KF_EXTENDED == 0x100 && KF_REPEAT == 0x4000 && KF_UP == 0x8000);

// Virtual keys.
static_assert(VK_BACK == 0x08 && VK_TAB == 0x09 && VK_RETURN == 0x0D && VK_SHIFT == 0x10 && VK_CONTROL == 0x11 &&
              VK_MENU == 0x12 && VK_PAUSE == 0x13 && VK_ESCAPE == 0x1B && VK_SPACE == 0x20);
static_assert(VK_PRIOR == 0x21 && VK_NEXT == 0x22 && VK_END == 0x23 && VK_HOME == 0x24 && VK_LEFT == 0x25 &&
              VK_UP == 0x26 && VK_RIGHT == 0x27 && VK_DOWN == 0x28 && VK_INSERT == 0x2D && VK_DELETE == 0x2E);
// IsBossKeyValue rejects the whole range from VK_LSHIFT to VK_RMENU, six codes for left and right
// Shift, Ctrl and Alt, so both ends matter.
static_assert(VK_LWIN == 0x5B && VK_RWIN == 0x5C && VK_LSHIFT == 0xA0 && VK_RMENU == 0xA5);
// The function keys are consecutive: F24 is 0x70 + 23 = 0x87.
static_assert(VK_NUMPAD0 == 0x60 && VK_MULTIPLY == 0x6A && VK_ADD == 0x6B && VK_SUBTRACT == 0x6D &&
              VK_DECIMAL == 0x6E && VK_DIVIDE == 0x6F && VK_F1 == 0x70 && VK_F11 == 0x7A &&
              VK_F24 == 0x87);
// The character on these keys depends on the keyboard layout, so a code alone does not give a
// key's label.
static_assert(VK_OEM_1 == 0xBA && VK_OEM_PLUS == 0xBB && VK_OEM_COMMA == 0xBC && VK_OEM_MINUS == 0xBD &&
              VK_OEM_PERIOD == 0xBE && VK_OEM_2 == 0xBF && VK_OEM_3 == 0xC0 && VK_OEM_4 == 0xDB && VK_OEM_5 == 0xDC &&
              VK_OEM_6 == 0xDD && VK_OEM_7 == 0xDE);

// Window styles, commands and flags.
static_assert(WS_POPUP == 0x80000000 && WS_CHILD == 0x40000000 && WS_VISIBLE == 0x10000000 &&
              WS_CAPTION == 0x00C00000 && WS_BORDER == 0x00800000 && WS_DISABLED == 0x08000000 &&
              WS_TABSTOP == 0x00010000 && WS_EX_APPWINDOW == 0x00040000 && WS_EX_LAYERED == 0x00080000);
// The low four bits hold one number, not flags. CImageButton::Create adds 0xB with |, which gives
// owner drawing for styles 0 and 1, but 4 | 0xB would be 0xF.
static_assert(BS_PUSHBUTTON == 0 && BS_DEFPUSHBUTTON == 1 && BS_CHECKBOX == 2 && BS_AUTOCHECKBOX == 3 &&
              BS_RADIOBUTTON == 4 && BS_AUTORADIOBUTTON == 9 && BS_OWNERDRAW == 0xB && BS_TYPEMASK == 0xF &&
              BN_CLICKED == 0);
static_assert(GWL_STYLE == -16 && GWL_EXSTYLE == -20);
// Each bit switches something off, so SizeToContent, which passes SWP_NOMOVE alone, still changes
// size and stacking order.
static_assert(SWP_NOSIZE == 1 && SWP_NOMOVE == 2 && SWP_NOZORDER == 4 && SWP_NOREDRAW == 8 && SWP_NOACTIVATE == 0x10);
static_assert(IDOK == 1 && IDCANCEL == 2 && IDYES == 6 && IDNO == 7 && MB_OK == 0 && MB_YESNO == 4);
static_assert(SPI_SETDRAGFULLWINDOWS == 0x25 && SPI_GETWORKAREA == 0x30 && SM_CXICON == 11 && SM_CYICON == 12);

// Hotkeys.
static_assert(HOTKEYF_SHIFT == 1 && HOTKEYF_CONTROL == 2 && HOTKEYF_ALT == 4 && HOTKEYF_EXT == 8);
static_assert(HKM_SETHOTKEY == WM_USER + 1 && HKM_GETHOTKEY == WM_USER + 2);
// Shift and Alt trade places between the two sets: HOTKEYF_SHIFT is 1 and MOD_SHIFT is 4. A stored
// boss key with Shift and Ctrl has 3, which as MOD_ flags would mean Alt and Ctrl, so the flags
// need translating before registration.
static_assert(MOD_ALT == 1 && MOD_CONTROL == 2 && MOD_SHIFT == 4 && MOD_NOREPEAT == 0x4000);
static_assert(ERROR_NOT_SUPPORTED == 50 && ERROR_CANCELLED == 1223 && ERROR_HOTKEY_ALREADY_REGISTERED == 1409);

// Registry, files, the process and strings.
static_assert(ERROR_SUCCESS == 0 && ERROR_FILE_NOT_FOUND == 2 && ERROR_ACCESS_DENIED == 5 &&
              ERROR_INVALID_HANDLE == 6 && ERROR_WRITE_FAULT == 29 && ERROR_INVALID_PARAMETER == 87 &&
              ERROR_MORE_DATA == 234 && ERROR_KEY_DELETED == 1018 && ERROR_ENVVAR_NOT_FOUND == 203);
// ReadHotkey and ReadSoundMuted accept a value only when its type equals REG_DWORD, so a wrong
// number here would make stored settings read as absent.
static_assert(REG_NONE == 0 && REG_SZ == 1 && REG_BINARY == 3 && REG_DWORD == 4 && KEY_ALL_ACCESS == 0xF003F &&
              REG_OPTION_NON_VOLATILE == 0 && REG_CREATED_NEW_KEY == 1 && REG_OPENED_EXISTING_KEY == 2);
static_assert(MOVEFILE_REPLACE_EXISTING == 1 && ERROR_INSUFFICIENT_BUFFER == 122);
// The failure value has every bit set, the directory bit too: 0xFFFFFFFF & 0x10 is not 0. Compare
// with it before testing for a folder.
static_assert(INVALID_FILE_ATTRIBUTES == 0xFFFFFFFF && FILE_ATTRIBUTE_DIRECTORY == 0x10 &&
              FILE_ATTRIBUTE_NORMAL == 0x80);
// Counts the terminating null, leaving 259 units for the path.
static_assert(MAX_PATH == 260);
// CompareStringW returns 1, 2 or 3, and 0 for failure; subtracting 2 from a successful result
// gives the usual negative, zero or positive.
static_assert(LOCALE_USER_DEFAULT == 0x400 && NORM_IGNOREWIDTH == 0x20000 && CSTR_LESS_THAN == 1 && CSTR_EQUAL == 2 &&
              CSTR_GREATER_THAN == 3);
static_assert(CSIDL_DESKTOP == 0 && CSIDL_PROGRAMS == 2 && CSIDL_LOCAL_APPDATA == 0x1C);

// The functions the client and the class library call, with the real signatures.
#include <type_traits>
// Asks for the identical type, with no conversion allowed: int for DWORD or a missing const fails.
// The functions are named only inside decltype and are not called.
template <typename Expected, typename Actual>
constexpr bool kSameSignature = std::is_same_v<Expected, Actual>;
static_assert(kSameSignature<LPWSTR(), decltype(GetCommandLineW)>);
static_assert(kSameSignature<HWND(DWORD, LPCWSTR, LPCWSTR, DWORD, int, int, int, int, HWND, HMENU, HINSTANCE, LPVOID),
                             decltype(CreateWindowExW)>);
// The returned HINSTANCE is really a number: above 32 means success, up to 32 an error.
static_assert(kSameSignature<HINSTANCE(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, int), decltype(ShellExecuteW)>);
static_assert(kSameSignature<LPWSTR(LPCWSTR), decltype(PathFindFileNameW)>);
static_assert(kSameSignature<LPVOID(HGLOBAL), decltype(LockResource)>);
static_assert(kSameSignature<HMODULE(LPCWSTR), decltype(GetModuleHandleW)>);
static_assert(kSameSignature<DWORD(LPCWSTR, LPWSTR, DWORD), decltype(GetEnvironmentVariableW)>);
static_assert(kSameSignature<HGLOBAL(UINT, SIZE_T), decltype(GlobalAlloc)>);
static_assert(kSameSignature<HRESULT(HGLOBAL, BOOL, LPSTREAM*), decltype(CreateStreamOnHGlobal)>);
static_assert(kSameSignature<HRESULT(LPSTREAM, HGLOBAL*), decltype(GetHGlobalFromStream)>);
static_assert(kSameSignature<BOOL(LPCWSTR, LPSECURITY_ATTRIBUTES), decltype(CreateDirectoryW)>);
static_assert(kSameSignature<BOOL(LPCWSTR, LPCWSTR, DWORD), decltype(MoveFileExW)>);
static_assert(kSameSignature<DWORD(), decltype(GetCurrentProcessId)>);
// The array comes in one block, to be freed with LocalFree, checked next.
static_assert(kSameSignature<LPWSTR*(LPCWSTR, int*), decltype(CommandLineToArgvW)>);
static_assert(kSameSignature<HLOCAL(HLOCAL), decltype(LocalFree)>);
static_assert(kSameSignature<BOOL(HWND, const UPDATELAYEREDWINDOWINFO*), decltype(UpdateLayeredWindowIndirect)>);
static_assert(kSameSignature<BOOL(TRACKMOUSEEVENT*), decltype(_TrackMouseEvent)>);
static_assert(kSameSignature<BOOL(DWORD, NOTIFYICONDATAW*), decltype(Shell_NotifyIconW)>);
static_assert(kSameSignature<HMENU(), decltype(CreatePopupMenu)>);
static_assert(kSameSignature<BOOL(HMENU), decltype(DestroyMenu)>);
// The item's id is as wide as a pointer because it holds a submenu's handle when MF_POPUP is set.
static_assert(kSameSignature<BOOL(HMENU, UINT, UINT_PTR, LPCWSTR), decltype(AppendMenuW)>);
static_assert(kSameSignature<BOOL(HMENU, UINT, int, int, int, HWND, const RECT*), decltype(TrackPopupMenu)>);
static_assert(kSameSignature<BOOL(POINT*), decltype(GetCursorPos)>);
static_assert(kSameSignature<BOOL(HWND), decltype(SetForegroundWindow)>);
static_assert(
    kSameSignature<Gdiplus::Status(ULONG_PTR*, const Gdiplus::GdiplusStartupInput*, Gdiplus::GdiplusStartupOutput*),
                   decltype(Gdiplus::GdiplusStartup)>);
// A member function's type includes its class and const: GetWidth is not const, so a declaration
// with const would fail here.
static_assert(kSameSignature<UINT (Gdiplus::Image::*)(), decltype(&Gdiplus::Image::GetWidth)>);
// A constructor has no address whose type could be compared, so this asks only whether a picture
// can be made from a stream, as LoadPngImage does.
static_assert(std::is_constructible_v<Gdiplus::Image, IStream*>);
// A class that overrides these methods must repeat the parameters exactly, so a difference from
// the real header would break its build there.
static_assert(kSameSignature<HRESULT (IDocHostUIHandler::*)(DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*,
                                                            IOleInPlaceFrame*, IOleInPlaceUIWindow*),
                             decltype(&IDocHostUIHandler::ShowUI)>);
static_assert(kSameSignature<HRESULT (IDocHostUIHandler::*)(LPCRECT, IOleInPlaceUIWindow*, BOOL),
                             decltype(&IDocHostUIHandler::ResizeBorder)>);
static_assert(kSameSignature<HRESULT (IDocHostUIHandler::*)(IDropTarget*, IDropTarget**),
                             decltype(&IDocHostUIHandler::GetDropTarget)>);
static_assert(
    kSameSignature<HRESULT (IDocHostUIHandler::*)(DWORD, LPWSTR, LPWSTR*), decltype(&IDocHostUIHandler::TranslateUrl)>);
static_assert(kSameSignature<HRESULT (IDocHostUIHandler::*)(IDataObject*, IDataObject**),
                             decltype(&IDocHostUIHandler::FilterDataObject)>);
static_assert(kSameSignature<HRESULT (IStream::*)(LARGE_INTEGER, DWORD, ULARGE_INTEGER*), decltype(&IStream::Seek)>);
// An array parameter is really a pointer, so OLECMD[] matches a declaration with OLECMD*.
static_assert(kSameSignature<HRESULT (IOleCommandTarget::*)(const GUID*, ULONG, OLECMD[], OLECMDTEXT*),
                             decltype(&IOleCommandTarget::QueryStatus)>);
static_assert(kSameSignature<HRESULT (IOleCommandTarget::*)(const GUID*, DWORD, DWORD, VARIANT*, VARIANT*),
                             decltype(&IOleCommandTarget::Exec)>);
