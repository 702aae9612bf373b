/*
 * Creates each client window on construction, destroys it on destruction, and lets tests reach its
 * browser through one interface.
 */
#include "tests/support/client_windows.h"
#include "platform/ours/text.h"

#include <gtest/gtest.h>

#include "res/resource_ids.h"
#include "tests/support/web_page.h"

namespace {

// Widens char by char without decoding, so only ASCII addresses come through correctly.
WString Wide(const std::string& address) { return WString(address.begin(), address.end()); }

}  // namespace

WebKitWebView* ClientWindow::View() const { return BrowserView(Browser()); }

// EXPECT rather than ASSERT, because ASSERT returns from the function, which a constructor does
// not allow.
LoginWindow::LoginWindow() { EXPECT_TRUE(launcher_.Create(IDD_LAUNCHER)); }

LoginWindow::~LoginWindow() { launcher_.DestroyWindow(); }

HWND LoginWindow::Browser() const { return launcher_.m_browserDlg.m_browser.m_hWnd; }

void LoginWindow::Navigate(const std::string& address)
{
    launcher_.m_browserDlg.m_browser.Navigate(Wide(address).c_str(), nullptr, nullptr, nullptr, nullptr);
}

GameWindow::GameWindow() { EXPECT_TRUE(game_.Create(IDD_GAME, nullptr)); }

GameWindow::~GameWindow() { game_.DestroyWindow(); }

HWND GameWindow::Browser() const { return game_.m_browser.m_hWnd; }

void GameWindow::Navigate(const std::string& address)
{
    game_.m_browser.Navigate(Wide(address).c_str(), nullptr, nullptr, nullptr, nullptr);
}
