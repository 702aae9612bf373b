// Device contexts, bitmaps, brushes, fonts and layered windows.
#pragma once

#include "platform/types.h"

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
};

constexpr BYTE AC_SRC_OVER = 0x00;
constexpr BYTE AC_SRC_ALPHA = 0x01;
struct BLENDFUNCTION {
    BYTE BlendOp;
    BYTE BlendFlags;
    BYTE SourceConstantAlpha;
    BYTE AlphaFormat;
};
constexpr DWORD ULW_ALPHA = 0x00000002;

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
constexpr int BLACK_BRUSH = 4;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr LONG FW_NORMAL = 400;

struct LOGFONTW {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    WCHAR lfFaceName[32];
};

HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC hdc);
HDC CreateCompatibleDC(HDC hdc);
BOOL DeleteDC(HDC hdc);
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);

HGDIOBJ GetStockObject(int object);
HBRUSH CreateSolidBrush(COLORREF colour);
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
// Draws a one-pixel border just inside the rectangle.
int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush);
int SetBkMode(HDC hdc, int mode);
COLORREF SetTextColor(HDC hdc, COLORREF colour);
COLORREF SetBkColor(HDC hdc, COLORREF colour);

// Fonts: a positive height is the character cell's height in pixels, a negative one the em height.
HFONT CreateFontIndirectW(const LOGFONTW* description);
HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, LPCWSTR faceName);
BOOL TextOutW(HDC hdc, int x, int y, LPCWSTR text, int length);
// Left-aligned text from the rectangle's top-left corner, cut at its edges; DT_WORDBREAK breaks lines to fit its
// width. Returns the text's height.
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_WORDBREAK = 0x0010;
int DrawTextW(HDC hdc, LPCWSTR text, int length, RECT* rect, UINT format);
BOOL GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int length, SIZE* size);

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
BOOL DrawIcon(HDC hdc, int x, int y, HICON icon);

struct UPDATELAYEREDWINDOWINFO {
    DWORD cbSize;
    HDC hdcDst;
    const POINT* pptDst;
    const SIZE* psize;
    HDC hdcSrc;
    const POINT* pptSrc;
    COLORREF crKey;
    const BLENDFUNCTION* pblend;
    DWORD dwFlags;
    const RECT* prcDirty;  // in window coordinates; null: the whole picture
};

// Shows a premultiplied ARGB picture as the window, with per-pixel alpha. Only the pixels inside the dirty rectangle
// are taken from the source; the window keeps the rest of its picture. Fails unless cbSize is the record's size.
BOOL UpdateLayeredWindowIndirect(HWND hwnd, const UPDATELAYEREDWINDOWINFO* info);
