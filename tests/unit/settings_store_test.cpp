/*
 * Checks the settings kept under one registry key: the "Installed" marker and the hot key. Values
 * are written through the registry calls or the store's own functions and read back through the
 * store, and one test also looks at the text of the registry file behind them. The key must be
 * created before a value can be written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "setup/settings_store.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/file_contents.h"

namespace {

std::string RegistryFile() { return TestHome() + "/config/orvel-client/registry.reg"; }

std::string RegistryText() { return ReadAll(RegistryFile()); }

// Stores a value under the settings key, creating the key, as another program or an older client might have.
void Store(LPCWSTR name, DWORD type, const std::vector<BYTE>& bytes)
{
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(CreateSettingsKey());
    SettingsKey key;
    ASSERT_TRUE(key.Open(kSettingsKeyPath));
    ASSERT_EQ(RegSetValueExW(key.Handle(), name, 0, type, bytes.data(), static_cast<DWORD>(bytes.size())),
              ERROR_SUCCESS);
}

struct MarkerCase {
    const char* what;
    DWORD type;
    std::vector<BYTE> bytes;
    bool installed;
};

TEST(SettingsStore, TheMarkerCountsOnlyWhenItsFirstFourBytesAreOne)
{
    // The type doesn't matter but the size does: four binary bytes count like a dword, while six
    // are refused although they begin the same. The string "1" is 0x31 in its first byte, so it
    // reads as 49. Each case overwrites the value of the one before.
    const MarkerCase cases[] = {
        {"dword 1", REG_DWORD, {1, 0, 0, 0}, true},
        {"dword 2", REG_DWORD, {2, 0, 0, 0}, false},
        {"dword 0", REG_DWORD, {0, 0, 0, 0}, false},
        {"the string \"1\"", REG_SZ, {'1', 0, 0, 0}, false},
        {"binary 01 00 00 00", REG_BINARY, {1, 0, 0, 0}, true},
        {"binary longer than four bytes", REG_BINARY, {1, 0, 0, 0, 0, 0}, false},
    };
    for (const MarkerCase& c : cases) {
        Store(TEXT("Installed"), c.type, c.bytes);
        EXPECT_EQ(IsInstalled(), c.installed) << c.what;
    }
}

TEST(SettingsStore, WithNoKeyNothingIsInstalledNoKeyIsSetAndNoKeyIsCreated)
{
    EXPECT_FALSE(IsInstalled());
    EXPECT_EQ(ReadHotkey(), 0u);
    EXPECT_FALSE(WriteHotkey(0x065A));
    SettingsKey key;
    // Shows that the failed write above didn't create the key on its way.
    EXPECT_FALSE(key.Open(kSettingsKeyPath));
    EXPECT_EQ(ReadHotkey(), 0u);
}

TEST(SettingsStore, CtrlAltZIsStoredAsTheDword0x065A)
{
    ASSERT_TRUE(CreateSettingsKey());
    ASSERT_TRUE(WriteHotkey(0x065A));
    EXPECT_EQ(ReadHotkey(), 0x065Au);
    SettingsKey key;
    ASSERT_TRUE(key.Open(kSettingsKeyPath));
    BYTE bytes[4] = {};
    DWORD size = sizeof(bytes), type = REG_NONE;
    ASSERT_EQ(RegQueryValueExW(key.Handle(), TEXT("hotkey"), nullptr, &type, bytes, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    // The low byte 0x5A is the key Z and the high byte 0x06 is HOTKEYF_CONTROL (2) plus
    // HOTKEYF_ALT (4). The dword is stored with its lowest byte first.
    EXPECT_EQ(std::vector<BYTE>(bytes, bytes + size), (std::vector<BYTE>{0x5A, 0x06, 0x00, 0x00}));
    EXPECT_NE(RegistryText().find("\"hotkey\"=dword:0000065a"), std::string::npos) << RegistryText();
}

TEST(SettingsStore, AnUnreadableFileReadsAsNoSettings)
{
    std::filesystem::create_directories(std::filesystem::path(RegistryFile()).parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the first read.
    std::ofstream(RegistryFile()) << "\x01\x02 not a registry file [HKEY";
    EXPECT_FALSE(IsInstalled());
    EXPECT_EQ(ReadHotkey(), 0u);
    EXPECT_FALSE(WriteHotkey(0x065A));
}

TEST(SettingsStore, OpeningAgainClosesTheKeyHeldAndFailsForAMissingKey)
{
    ASSERT_TRUE(CreateSettingsKey());
    SettingsKey key;
    ASSERT_TRUE(key.Open(kSettingsKeyPath));
    EXPECT_NE(key.Handle(), nullptr);
    // A failed Open leaves the object empty rather than holding the earlier key.
    EXPECT_FALSE(key.Open(TEXT("Software\\NoSuchClient")));
    EXPECT_EQ(key.Handle(), nullptr);
}

}  // namespace
