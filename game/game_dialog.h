// The game window: a borderless, resizable window filled by the game page, under a black strip with the logo,
// the zone title and two rows of image buttons.
#pragma once

#include <string>

#include "browser/game_window.h"
#include "browser/web_explorer.h"
#include "platform/afx/control_site.h"
#include "platform/afx/dialog.h"
#include "platform/hotkey.h"
#include "platform/ours/text.h"
#include "skin/image_button.h"
#include "skin/s_text.h"

// The monitor a window is on, or nearest to.
MONITORINFO MonitorOf(HWND hwnd);

class CGameDialog : public CDialogEx, public IGameWindow {
public:
    CGameDialog();
    ~CGameDialog() override;

    bool Open(const SessionParameters& session, const WString& firstPage, CWnd* parent) override;
    CWnd& Window() override { return *this; }
    CWebExplorer& Browser() override { return m_browser; }
    void ToggleShown() override;
    void KeepIn(IGameWindow*& record) override { m_ppRecord = &record; }

    BOOL PreTranslateMessage(MSG* msg) override;
    // Places the browser and the buttons for a client area of W x H pixels.
    void LayoutControls(int width, int height);
    // Registers the stored boss key, if there is one.
    void RegisterBossKey();

    // Session parameters, filled by the login hand-off before the window is created.
    WCHAR m_szSid[kSessionUnits] = {};
    WCHAR m_szAcc[kSessionUnits] = {};
    // The page the window opens first, set by the hand-off before the window is created; none when empty.
    WString m_firstPage;

    CWebExplorer m_browser;
    CSText m_zoneTitle;
    bool m_bMaximized = false;
    // Full screen covers the whole monitor, its taskbar too; m_bMaximized keeps the state to come back to.
    bool m_bFullScreen = false;
    bool m_bHotkeyRegistered = false;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange() override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    void CreateButtons();
    // Switches between maximised and normal, as the flag says the window is now; full screen comes back first.
    void ToggleMaximized();
    // Switches between full screen on the window's monitor and the state the window had before.
    void ToggleFullScreen();
    // Where the maximised window goes on its monitor: the work area, or all of the monitor in full screen.
    RECT MaximizedArea() const;
    // Registers the boss key for a combination (HOTKEYF_ flags and a virtual key); true when the desktop gave it.
    bool RegisterCombination(WORD flags, UINT virtualKey);
    void UnregisterBossKey();

    // Commands of the strip's buttons.
    void OnRefresh();
    void OnPay();
    void OnSite();
    void OnMinimize();
    void OnMaximize();
    void OnClose();
    void OnHide();
    void OnBossKey();
    void OnClearCache();
    LRESULT OnHotKey(WPARAM wParam, LPARAM lParam);
    void OnDestroy();
    void OnNewWindow3(VARIANT_BOOL* cancel, DWORD flags, VARIANT* url);

    // The resize zone (0 none, 1 to 8 edges and corners) under a point in client coordinates.
    int ResizeZoneAt(int x, int y) const;
    void ResizeTo(int x, int y);

    LRESULT OnSize(WPARAM wParam, LPARAM lParam);
    LRESULT OnCtlColorDlg(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseMove(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetMinMaxInfo(WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonUp(WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonDblClk(WPARAM wParam, LPARAM lParam);
    LRESULT OnKeyDown(WPARAM wParam, LPARAM lParam);

    IGameWindow** m_ppRecord = nullptr;
    int m_nResizeZone = 0;
    bool m_bResizing = false;
    POINT m_ptAnchor{};
    HBRUSH m_hBrush = nullptr;
    RECT m_rcClient{};
    CImageButton* m_pBtnRefresh = nullptr;
    CImageButton* m_pBtnPay = nullptr;
    CImageButton* m_pBtnSite = nullptr;
    CImageButton* m_pBtnMin = nullptr;
    CImageButton* m_pBtnMax = nullptr;
    CImageButton* m_pBtnClose = nullptr;
    CImageButton* m_pLogo = nullptr;
    CImageButton* m_pBtnHide = nullptr;
    CImageButton* m_pBtnBossKey = nullptr;
    CImageButton* m_pBtnClearCache = nullptr;

    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()
};
