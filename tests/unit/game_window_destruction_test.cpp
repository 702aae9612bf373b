// The system may destroy the game window without asking its object, as when a window it belongs to goes: what the
// window holds goes with it all the same.
#include <gtest/gtest.h>

#include "browser/game_window.h"
#include "game/game_dialog.h"
#include "res/resource_ids.h"
#include "tests/support/desktop_fixture.h"

namespace {

TEST(GameWindowDestruction, TheSystemsDestructionClearsTheRecordAndTheObjectsHandle)
{
    CGameDialog game;
    ASSERT_TRUE(game.Create(IDD_GAME, nullptr));
    IGameWindow* record = &game;
    game.KeepIn(record);
    const HWND window = game.m_hWnd;
    PumpIdle();
    ::DestroyWindow(window);
    EXPECT_EQ(record, nullptr);
    EXPECT_EQ(game.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandle(window), nullptr);
}

}  // namespace
