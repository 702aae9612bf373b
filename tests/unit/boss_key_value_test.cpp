// The boss key as the registry holds it, on both systems: Linux's registry file and Windows' own registry.
#include <gtest/gtest.h>

#include <vector>

#include "setup/settings_store.h"

namespace {

// No settings key, before and after: the Windows tests share one registry.
class BossKeyValue : public ::testing::Test {
protected:
    void SetUp() override { DeleteSettings(); }
    void TearDown() override { DeleteSettings(); }

    static void DeleteSettings()
    {
        HKEY software = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, TEXT("Software"), 0, KEY_ALL_ACCESS, &software) != ERROR_SUCCESS) return;
        RegDeleteKeyW(software, TEXT("OrvelMicroClient"));
        RegCloseKey(software);
    }

    static void Store(DWORD type, const std::vector<BYTE>& bytes)
    {
        ASSERT_TRUE(CreateSettingsKey());
        SettingsKey key;
        ASSERT_TRUE(key.Open(kSettingsKeyPath));
        ASSERT_EQ(RegSetValueExW(key.Handle(), TEXT("hotkey"), 0, type, bytes.data(), static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
    }

    // The stored value's type and bytes.
    static std::pair<DWORD, std::vector<BYTE>> Stored()
    {
        SettingsKey key;
        EXPECT_TRUE(key.Open(kSettingsKeyPath));
        std::vector<BYTE> bytes(16);
        DWORD size = static_cast<DWORD>(bytes.size()), type = REG_NONE;
        EXPECT_EQ(RegQueryValueExW(key.Handle(), TEXT("hotkey"), nullptr, &type, bytes.data(), &size), ERROR_SUCCESS);
        bytes.resize(size);
        return {type, bytes};
    }
};

// Only a 4-byte DWORD with its high word zero, a real key and a modifier is a boss key; the rest is none, and is
// left stored as it was.
TEST_F(BossKeyValue, OnlyADwordHoldingAKeyWithAModifierIsABossKey)
{
    const struct {
        const char* what;
        DWORD type;
        std::vector<BYTE> bytes;
        DWORD read;
    } cases[] = {
        {"Ctrl+Alt+Z", REG_DWORD, {0x5A, 0x06, 0, 0}, 0x065A},
        {"Shift+F1", REG_DWORD, {0x70, 0x01, 0, 0}, 0x0170},
        {"Ctrl+Alt+Insert, an extended key", REG_DWORD, {0x2D, 0x0E, 0, 0}, 0x0E2D},
        {"the string \"A\"", REG_SZ, {'A', 0, 0, 0}, 0},
        {"one byte 0x41", REG_BINARY, {0x41}, 0},
        {"the bytes of Ctrl+Alt+Z as binary", REG_BINARY, {0x5A, 0x06, 0, 0}, 0},
        {"more than four bytes", REG_BINARY, {0x5A, 0x06, 0, 0, 0x5A, 0x06, 0, 0}, 0},
        {"0x8000005A: high bits set", REG_DWORD, {0x5A, 0, 0, 0x80}, 0},
        {"0xFFFFFFFF", REG_DWORD, {0xFF, 0xFF, 0xFF, 0xFF}, 0},
        {"0x00000FFF: key 0xFF with every flag", REG_DWORD, {0xFF, 0x0F, 0, 0}, 0},
        {"plain Z", REG_DWORD, {0x5A, 0, 0, 0}, 0},
        {"Z with the extended flag alone", REG_DWORD, {0x5A, 0x08, 0, 0}, 0},
        {"Z with an unknown flag", REG_DWORD, {0x5A, 0x12, 0, 0}, 0},
        {"Ctrl with no key", REG_DWORD, {0, 0x02, 0, 0}, 0},
        {"Ctrl+Shift, a modifier as the key", REG_DWORD, {0x10, 0x02, 0, 0}, 0},
        {"Alt+left Win", REG_DWORD, {0x5B, 0x04, 0, 0}, 0},
        {"Ctrl+left mouse button", REG_DWORD, {0x01, 0x02, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        Store(c.type, c.bytes);
        EXPECT_EQ(ReadHotkey(), c.read) << c.what;
        EXPECT_EQ(Stored(), std::make_pair(c.type, c.bytes)) << c.what;
    }
}

}  // namespace
