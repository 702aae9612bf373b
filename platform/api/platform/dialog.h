// Dialogs built from templates: modal runs and modeless windows.
#pragma once

#include "platform/wnd.h"

constexpr DWORD DS_FIXEDSYS = 0x0008;
constexpr DWORD DS_SETFONT = 0x0040;

// One control of a dialog template; position and size in dialog units.
struct DialogItemTemplate {
    LPCWSTR className;  // "Button", "Static", or a control's class id in braces
    LPCWSTR text;
    DWORD style;
    short x, y, cx, cy;
    UINT id;
};

// A dialog template as the executable's resource data holds it.
struct DialogTemplate {
    UINT id;
    DWORD style;
    DWORD exStyle;
    short cx, cy;  // dialog units
    LPCWSTR fontName;
    WORD pointSize;
    const DialogItemTemplate* items;
    int itemCount;
};

// Dialog units to pixels for the 8-point dialog font: no DPI scaling.
constexpr int DialogUnitsToPixelsX(int units) { return units * 3 / 2; }
constexpr int DialogUnitsToPixelsY(int units) { return units * 13 / 8; }

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    // Runs the dialog modally; returns when it ends or when a quit message arrives.
    virtual INT_PTR DoModal();
    // Creates the dialog as a modeless window.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    void EndDialog(int result);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    UINT m_templateId;
    CWnd* m_pParentWnd;

private:
    BOOL CreateFromTemplate(HWND owner);

    int m_modalResult = 0;
    bool m_modalEnded = false;

    DECLARE_MESSAGE_MAP()
};

// The class library's extended dialog; adds nothing this client uses.
class CDialogEx : public CDialog {
public:
    using CDialog::CDialog;
};
