/*
 * Types a chord through the given reporter, tracking the held modifiers.
 */
#include "tests/support/typed_keys.h"

#include "platform/windows.h"

void TypeKeys(HWND topLevel, const std::vector<Stroke>& keys, const KeyReporter& desktop)
{
    BYTE held = 0;
    for (const Stroke& k : keys) {
        desktop.report(topLevel, WM_KEYDOWN, k.vk, held, k.extended);
        held |= desktop.modifierBit(k.vk);
    }
    for (auto k = keys.rbegin(); k != keys.rend(); ++k) {
        // The bit is cleared after the report: for Ctrl then S, Ctrl's release still carries its
        // own bit.
        desktop.report(topLevel, WM_KEYUP, k->vk, held, k->extended);
        held &= ~desktop.modifierBit(k->vk);
    }
}
