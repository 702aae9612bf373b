// The launcher: the skinned, per-pixel-alpha first window with its six picture buttons and the tray icon.
#pragma once

#include <vector>

#include "browser/browser_dlg.h"
#include "browser/game_window.h"
#include "launcher/layered_button.h"
#include "launcher/render_listener.h"
#include "platform/afx/dialog.h"
#include "platform/gdiplus.h"
#include "platform/shell.h"
#include "res/resource_ids.h"

class CRovidUzavEvoradDlg : public CDialogEx, public IRenderListener, public ILoginOwner {
public:
    CRovidUzavEvoradDlg();
    ~CRovidUzavEvoradDlg() override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnRenderRequest(CLayeredButton* button) override;
    IGameWindow* NewGameWindow() override;
    CWnd& OwnerWindow() override { return *this; }
    void OnLoginPageLoaded() override;

    // Composes the frame and every button into one picture and shows it; true when the window took it.
    bool ComposeLayered();
    // The same inside an area of the window only (client coordinates): the rest of the picture stays as it was.
    bool ComposeLayered(const RECT& area);

    // The login host over the frame's opening.
    CBrowserDlg m_browserDlg;

protected:
    BOOL OnInitDialog() override;
    void OnDestroy();
    void OnOK() override {}
    void OnCancel() override {}

private:
    void CenterOnWorkArea();
    SIZE FrameSize() const;
    void CreateLayeredButtons();
    void AddLayeredButton(CLayeredButton* button);
    void AddTrayIcon();

    LRESULT OnPaint(WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnEraseBkgnd(WPARAM wParam, LPARAM lParam);
    LRESULT OnMove(WPARAM wParam, LPARAM lParam);
    void ShowLoginHost(int x, int y);
    void OnSite();
    void OnPay();
    void OnService();
    void OnMinimize();
    void OnClose();
    // The tray icon's menu and its commands.
    void ShowTrayMenu();
    void OnTrayToggleGame();
    void OnTrayMute();
    void OnTrayBossKey();
    void OnTrayExit();

    HICON m_hIcon;
    Gdiplus::Image* m_pFrameImage = nullptr;
    NOTIFYICONDATAW m_nid{};
    // Whether this start has made or repaired the installation yet.
    bool m_bInstallChecked = false;
    // The layered buttons in creation order, owned: drawing and tear-down follow it.
    std::vector<CLayeredButton*> m_buttons;

    DECLARE_MESSAGE_MAP()
};
