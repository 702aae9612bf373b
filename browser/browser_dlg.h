// The login host: the small borderless window in the launcher's opening that shows the platform's login page
// and hands a finished login over to the game window.
#pragma once

#include <string>

#include "browser/game_window.h"
#include "browser/session_address.h"
#include "browser/web_explorer.h"
#include "platform/afx/control_site.h"
#include "platform/browser.h"
#include "platform/afx/dialog.h"
#include "platform/ours/text.h"

class CBrowserDlg : public CDialogEx {
public:
    CBrowserDlg();
    ~CBrowserDlg() override;

    // Judges every navigation of the page and its frames; a session address goes to the game window instead.
    void OnBeforeNavigate2(IDispatch* browser, VARIANT* url, VARIANT* flags, VARIANT* targetFrameName,
                           VARIANT* postData, VARIANT* headers, VARIANT_BOOL* cancel);
    // Hands off a session address that a redirect has reached, which raised no BeforeNavigate2.
    void OnNavigateComplete2(IDispatch* browser, VARIANT* url);
    // Tells the launcher that a page has loaded.
    void OnDocumentComplete(IDispatch* browser, VARIANT* url);
    // Tells the launcher too when a page could not be loaded, where no page or error page may ever complete.
    void OnNavigateError(IDispatch* browser, VARIANT* url, VARIANT* targetFrameName, VARIANT* statusCode,
                         VARIANT_BOOL* cancel);
    // A window the page asks for is never opened: see SendNewWindowAway.
    void OnNewWindow3(VARIANT_BOOL* cancel, DWORD flags, VARIANT* url);

    CWebExplorer m_browser;
    // The launcher; set by it right after it has placed this window.
    ILoginOwner* m_pMainDlg = nullptr;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange() override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    void OpenLoginPage();
    // Whether the address is a session address, which this then hands off.
    bool TakeSessionAddress(const WString& address);
    void HandOff(const WString& address, const SessionParameters& parameters);
    LRESULT OnSize(WPARAM wParam, LPARAM lParam);
    LRESULT OnCtlColor(WPARAM wParam, LPARAM lParam);

    HBRUSH m_hBrush = nullptr;

    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()
};
