/*
 * Records sit in one map keyed by window handle; lookups other than RecordOf go through
 * FindRecord, so they never add one.
 */
#include "platform/linux/window_table.h"

#include <unordered_map>

namespace {

std::unordered_map<HWND, BackendWindow> g_records;

}  // namespace

// The reference survives later insertions, but not ForgetRecord for the same window.
BackendWindow& RecordOf(HWND hwnd) { return g_records[hwnd]; }

BackendWindow* FindRecord(HWND hwnd)
{
    auto it = g_records.find(hwnd);
    return it == g_records.end() ? nullptr : &it->second;
}

void ForgetRecord(HWND hwnd) { g_records.erase(hwnd); }

GtkWindow* GtkWindowOf(HWND hwnd)
{
    BackendWindow* record = FindRecord(hwnd);
    return record ? record->window : nullptr;
}

GtkWidget* ChildWidgetOf(HWND hwnd)
{
    BackendWindow* record = FindRecord(hwnd);
    return record ? record->childWidget : nullptr;
}
