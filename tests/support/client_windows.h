// The client's two windows with a browser, as the player has them: the launcher with its login host, and the game
// window.
#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <memory>
#include <string>

#include "game/game_dialog.h"
#include "launcher/rovid_uzav_evorad_dlg.h"

class ClientWindow {
public:
    virtual ~ClientWindow() = default;
    virtual HWND Browser() const = 0;
    virtual void Navigate(const std::string& address) = 0;
    WebKitWebView* View() const;
};

class LoginWindow final : public ClientWindow {
public:
    LoginWindow();
    ~LoginWindow() override;
    HWND Browser() const override;
    void Navigate(const std::string& address) override;

private:
    CRovidUzavEvoradDlg launcher_;
};

class GameWindow final : public ClientWindow {
public:
    GameWindow();
    ~GameWindow() override;
    HWND Browser() const override;
    void Navigate(const std::string& address) override;

private:
    CGameDialog game_;
};

using WindowMaker = std::function<std::unique_ptr<ClientWindow>()>;

// Both windows, for tests that hold for each of them.
inline const struct {
    const char* name;
    WindowMaker make;
} kClientWindows[] = {
    {"login host", [] { return std::make_unique<LoginWindow>(); }},
    {"game window", [] { return std::make_unique<GameWindow>(); }},
};
