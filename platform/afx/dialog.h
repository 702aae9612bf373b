// Dialogs built from templates: modal runs and modeless windows.
#pragma once

#include "platform/com.h"
#include "platform/afx/wnd.h"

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
    const DialogItemTemplate* items;
    int itemCount;
    LPCWSTR caption = TEXT("");  // the title bar's text, for dialogs that have one
};

// The executable's dialog templates, defined by its resource data.
extern const DialogTemplate g_dialogTemplates[];
extern const int g_dialogTemplateCount;

// Dialog units to pixels for the 8-point dialog font: no DPI scaling.
constexpr int DialogUnitsToPixelsX(int units) { return units * 3 / 2; }
constexpr int DialogUnitsToPixelsY(int units) { return units * 13 / 8; }

// Event sink maps: the events of a dialog's hosted controls, by control id and dispatch id.
struct EventSinkEntry {
    UINT controlId;
    DISPID dispid;
    void (*handler)(CWnd& self, DISPPARAMS* params);  // null ends the list
};
struct EventSinkMap {
    const EventSinkMap* (*base)();
    const EventSinkEntry* entries;
};

#define DECLARE_EVENTSINK_MAP()                       \
public:                                               \
    static const EventSinkMap* GetThisEventSinkMap(); \
                                                      \
protected:                                            \
    const EventSinkMap* GetEventSinkMap() const override;

#define BEGIN_EVENTSINK_MAP(theClass, baseClass)                                            \
    const EventSinkMap* theClass::GetEventSinkMap() const { return GetThisEventSinkMap(); } \
    const EventSinkMap* theClass::GetThisEventSinkMap()                                     \
    {                                                                                       \
        using ThisClass = theClass;                                                         \
        using TheBaseClass = baseClass;                                                     \
        static const EventSinkEntry entries[] = {
#define END_EVENTSINK_MAP()                                                     \
    {                                                                           \
        0, 0, nullptr                                                           \
    }                                                                           \
    }                                                                           \
    ;                                                                           \
    static const EventSinkMap map{&TheBaseClass::GetThisEventSinkMap, entries}; \
    return &map;                                                                \
    }

// Binds a dialog control to its wrapper object, as the class library's data exchange does.
void DDX_Control(CWnd& dialog, int id, CWnd& control);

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
    // Hands an event of a hosted control to the event sink map; false when no entry takes it.
    BOOL OnControlEvent(UINT controlId, DISPID dispid, DISPPARAMS* params);

    static const EventSinkMap* GetThisEventSinkMap();

protected:
    virtual const EventSinkMap* GetEventSinkMap() const { return GetThisEventSinkMap(); }
    // Binds the template's controls to wrapper objects; runs when the dialog initialises.
    virtual void DoDataExchange() {}
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    UINT m_templateId;
    CWnd* m_pParentWnd;

private:
    BOOL CreateFromTemplate(HWND owner, bool modal);

    int m_modalResult = 0;
    bool m_modalEnded = false;

    DECLARE_MESSAGE_MAP()
};

// The class library's extended dialog; adds nothing this client uses.
class CDialogEx : public CDialog {
public:
    using CDialog::CDialog;
};
