#include "tests/support/typed_keys.h"

#include "platform/emulator/driver.h"
#include "platform/emulator/input_state.h"

void TypeKeys(HWND topLevel, const std::vector<Stroke>& keys)
{
    BYTE held = 0;
    for (const Stroke& k : keys) {
        core::DeliverKey(topLevel, {WM_KEYDOWN, k.vk, held, k.extended});
        held |= core::ModifierBit(k.vk);
    }
    for (auto k = keys.rbegin(); k != keys.rend(); ++k) {
        core::DeliverKey(topLevel, {WM_KEYUP, k->vk, held, k->extended});
        held &= ~core::ModifierBit(k->vk);
    }
}
