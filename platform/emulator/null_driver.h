// The driver without a desktop: windows live only in the core, with the rectangles the core gives them; nothing is
// shown, surfaces hold no pixels, and time passes only when the loop would wait or the caller lets it. The core uses
// it until a backend installs itself, and its logic tests run on it.
#pragma once

#include <vector>

#include "platform/emulator/driver.h"
#include "platform/ours/text.h"

class NullDriver final : public Driver {
public:
    // The one monitor of the null desktop, all of it work area.
    static constexpr RECT kWorkArea{0, 0, 1280, 1000};

    // Lets the given time pass: the timers due by then go off, earliest first.
    void AdvanceTime(unsigned milliseconds);

    void CreateTopLevel(HWND) override {}
    void DestroyTopLevel(HWND) override {}
    void SetOwner(HWND, HWND) override {}
    void StackAbove(HWND, HWND) override {}
    void MoveTopLevel(HWND, const RECT&) override {}
    void ShowTopLevel(HWND, ShowState) override {}
    void SetMinimumSize(HWND, SIZE) override {}
    void SetIcon(HWND, HICON) override {}
    void SetTitle(HWND) override {}
    void SetModal(HWND, bool) override {}
    void SetTaskbarButton(HWND, bool) override {}
    void SetLayered(HWND, bool) override {}
    void BeginMoveDrag(HWND, POINT) override {}
    void Activate(HWND) override {}
    void SetCursor(HWND, const char*) override {}
    std::vector<DisplayMonitor> Monitors() override { return {{kWorkArea, kWorkArea}}; }
    POINT PointerPosition() override { return {}; }

    std::unique_ptr<Surface> CreateWindowSurface(HWND, int, int) override { return std::make_unique<Surface>(); }
    std::unique_ptr<Surface> CreateBitmap(int, int) override { return std::make_unique<Surface>(); }
    void Redraw(HWND) override {}
    void ShowLayeredPicture(HWND, const LayeredSource&, const RECT&) override {}

    void FillRect(Surface&, const RECT&, COLORREF) override {}
    void FrameRect(Surface&, const RECT&, COLORREF) override {}
    std::unique_ptr<FontFace> CreateFont(const LOGFONTW&) override { return std::make_unique<FontFace>(); }
    SIZE DrawText(Surface&, const TextRun&) override { return {}; }
    SIZE MeasureText(Surface&, WStringView, const FontFace*) override { return {}; }
    void DrawIcon(Surface&, POINT, int, HICON) override {}

    bool RunLoopOnce(bool mayWait) override;
    void WakeLoop() override {}
    unsigned StartTimer(unsigned milliseconds, void (*elapsed)()) override;
    void StopTimer(unsigned timer) override;

    bool CreateBrowserView(HWND) override { return false; }
    void NavigateBrowserView(HWND, const WString&) override {}
    void ReloadBrowserView(HWND) override {}
    void DeliverHeldInput(HWND, UINT) override {}
    void PlaceChildWidget(HWND) override {}
    void DetachChildWidget(HWND) override {}
    void FocusChildWidget(HWND) override {}

    // Nobody is there to answer: the box is closed, the negative answer.
    // Nobody is there to choose.
    UINT ShowPopupMenu(const std::vector<MenuEntry>&, POINT) override { return 0; }
    int MessageBox(HWND, LPCWSTR, LPCWSTR, UINT type) override;
    WString ExecutablePath() override { return {}; }

    HotKeyGrab GrabHotKey(UINT, UINT) override { return HotKeyGrab::Held; }
    void UngrabHotKey(UINT, UINT) override {}

private:
    struct Timer {
        unsigned id;
        unsigned long long due;
        void (*elapsed)();
    };
    // Takes the earliest timer due by the given time and lets the clock reach it; false when none is due.
    bool FireNextDueBy(unsigned long long time);

    std::vector<Timer> timers_;
    unsigned long long now_ = 0;
    unsigned lastTimer_ = 0;
};
