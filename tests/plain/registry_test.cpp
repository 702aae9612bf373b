/*
 * Runs the registry calls against a real file and checks both what they return and the text they
 * leave on disk. The fixture points XDG_CONFIG_HOME at a fresh folder before a test opens its
 * first key, and puts the environment back afterwards. Many tests write through Create and Set,
 * then look at the result through Query and ReadAll. Others write the file directly, as a person
 * with an editor would, or fork children that act as further copies of the client. Children report
 * back by exit code alone, since a failed expectation in a child would not reach the parent's
 * results.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/linux/utf.h"
#include "platform/ours/text.h"
#include "platform/registry.h"
#include "tests/support/environment_guard.h"
#include "tests/support/file_contents.h"
#include "tests/support/test_home.h"

namespace {

namespace fs = std::filesystem;

constexpr LPCWSTR kClientKey = TEXT("Software\\OrvelMicroClient");

// Closes the handle it holds, so that a failed assertion leaks nothing.
class Key {
public:
    Key() = default;
    ~Key()
    {
        // Null means no key was opened, or that the call failed, so there is nothing to close.
        if (handle_) RegCloseKey(handle_);
    }
    // A copy would close the same handle a second time.
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    // For the call that opens the key. Use it again only while the Key is still empty, as after a
    // failed open: a new handle written over an old one would leave the old one open.
    HKEY* Out() { return &handle_; }
    operator HKEY() const { return handle_; }

private:
    HKEY handle_ = nullptr;
};

// Status, type and bytes are compared together, so one expectation covers a whole answer. After a
// failed size query the data stays empty.
struct Stored {
    LONG status = ERROR_SUCCESS;
    DWORD type = REG_NONE;
    std::vector<BYTE> data;

    bool operator==(const Stored&) const = default;
};

// A value as RegQueryValueExW gives it: first the size, then the bytes.
Stored Query(HKEY key, LPCWSTR name)
{
    Stored stored;
    DWORD size = 0;
    // With no buffer the call reports the type and the size only.
    stored.status = RegQueryValueExW(key, name, nullptr, &stored.type, nullptr, &size);
    if (stored.status != ERROR_SUCCESS) return stored;
    stored.data.resize(size);
    // For an empty value data() may be null, which makes this a second size query; it succeeds all
    // the same, with no bytes to copy.
    stored.status = RegQueryValueExW(key, name, nullptr, &stored.type, stored.data.data(), &size);
    return stored;
}

// UTF-16 with the low byte first and the terminator included: "on" becomes 6f 00 6e 00 00 00.
std::vector<BYTE> StringBytes(WStringView text)
{
    std::vector<BYTE> bytes;
    for (WCHAR unit : text) {
        bytes.push_back(static_cast<BYTE>(unit & 0xFF));
        bytes.push_back(static_cast<BYTE>(unit >> 8));
    }
    // The terminator is part of the stored data, so even an empty string is two bytes long.
    bytes.insert(bytes.end(), {0, 0});
    return bytes;
}

// Low byte first: 0x0000065A becomes 5a 06 00 00.
std::vector<BYTE> DwordBytes(DWORD number)
{
    return {BYTE(number), BYTE(number >> 8), BYTE(number >> 16), BYTE(number >> 24)};
}

// The size comes from the vector and not from the type, so a test can store a two-byte REG_DWORD
// or a string of odd length.
LONG Set(HKEY key, LPCWSTR name, DWORD type, const std::vector<BYTE>& data)
{
    return RegSetValueExW(key, name, 0, type, data.data(), static_cast<DWORD>(data.size()));
}

LONG SetString(HKEY key, LPCWSTR name, WStringView text) { return Set(key, name, REG_SZ, StringBytes(text)); }

LONG Create(HKEY parent, LPCWSTR path, Key& key, DWORD* disposition = nullptr)
{
    return RegCreateKeyExW(parent, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, key.Out(),
                           disposition);
}

LONG Open(HKEY parent, LPCWSTR path, Key& key) { return RegOpenKeyExW(parent, path, 0, KEY_ALL_ACCESS, key.Out()); }

// Replaces the file without going through the registry calls or their lock. The temporary stream
// closes at the end of its statement, so the text is there for the next call to read.
void WriteText(const fs::path& path, std::string_view text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The file's text as written: every line ends in CRLF.
std::string Crlf(std::string_view text)
{
    std::string result;
    for (char c : text) result += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return result;
}

// A file with the client's key holding count string values, each on a line of about width bytes.
std::string ManyValues(int count, size_t width)
{
    std::string text = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\OrvelMicroClient]\r\n";
    // Quotes, name, equals sign and CRLF take 12 characters plus the digits of the number, 18 with
    // six digits. A width of 112 therefore leaves 94 for the filler; a width of 18 or less gives
    // empty strings.
    const std::string filler(width > 18 ? width - 18 : 0, 'x');
    for (int i = 0; i < count; ++i) text += "\"Value" + std::to_string(i) + "\"=\"" + filler + "\"\r\n";
    return text;
}

// Forks a copy of the test's process, which has started no thread: a lock that another thread held as the process
// forked (the sanitizers' allocator's, for one) would stay held for good in the child.
pid_t ForkAlone()
{
    // A failed expectation marks the test as failed but does not return, so the fork still takes
    // place.
    EXPECT_EQ(ThreadsStartedSinceLoad(), 0);
    return fork();
}

// Runs work in a child process, as another running copy of the client would; returns its exit code.
int InChild(const std::function<bool()>& work)
{
    const pid_t child = ForkAlone();
    // _exit leaves without running exit handlers or flushing output buffers copied from the
    // parent, which would otherwise print the parent's pending text twice.
    if (child == 0) _exit(work() ? 0 : 1);
    int status = 0;
    // A fork or wait that failed gives -1, and so does a child ended by a signal, so no such case
    // can pass for the exit code 0.
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every test starts without a registry file, in a configuration folder of its own.
class Registry : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite and test name together keep tests apart even when they run at the same time in
        // separate processes.
        UseConfigFolder(std::string(test->test_suite_name()) + "." + test->name());
    }
    void TearDown() override
    {
        // HOME is restored as well, because one of the tests moves it.
        setenv("XDG_CONFIG_HOME", savedConfig_.c_str(), 1);
        setenv("HOME", savedHome_.c_str(), 1);
    }

    void UseConfigFolder(const std::string& name)
    {
        config_ = fs::path(TestHome()) / ("registry-" + name);
        // Clears what an earlier run left. The folder is not made again here, so the first write
        // has to create it.
        fs::remove_all(config_);
        setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
    }
    fs::path Folder() const { return config_ / "orvel-client"; }
    fs::path File() const { return Folder() / "registry.reg"; }
    // Iterating throws if the folder does not exist, so call this once something has been written.
    // The order of the result is whatever the file system gives.
    std::vector<fs::path> KeptAside() const
    {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(Folder())) {
            if (entry.path().filename().string().starts_with("registry.reg.unreadable-")) kept.push_back(entry);
        }
        return kept;
    }

    fs::path config_;

private:
    // Read as the fixture is constructed, before SetUp changes the variable. Both variables have
    // to be set by then, since a std::string cannot be made from null.
    const std::string savedConfig_ = std::getenv("XDG_CONFIG_HOME");
    const std::string savedHome_ = std::getenv("HOME");
};

TEST_F(Registry, WritesRegedit4TextAPersonCanRead)
{
    Key key, game;
    ASSERT_EQ(Create(HKEY_CURRENT_USER, kClientKey, key), ERROR_SUCCESS);
    ASSERT_EQ(Create(key, TEXT("Game"), game), ERROR_SUCCESS);
    // Ctrl+Alt+Z as the hotkey control gives it.
    ASSERT_EQ(Set(key, TEXT("BossKey"), REG_DWORD, DwordBytes(0x0000065A)), ERROR_SUCCESS);
    // A null name means the key's default value, which the file writes as @.
    ASSERT_EQ(SetString(key, nullptr, TEXT("on")), ERROR_SUCCESS);
    ASSERT_EQ(SetString(key, TEXT("Path"), TEXT("C:\\Games\\\"Orvel\"")), ERROR_SUCCESS);
    ASSERT_EQ(Set(key, TEXT("Flags"), REG_BINARY, {1, 0, 0, 0}), ERROR_SUCCESS);
    // Text beyond ASCII goes out as the bytes of its UTF-16 form, so the file itself stays plain
    // ASCII: the first character, U+53CC, becomes cc,53.
    ASSERT_EQ(SetString(key, TEXT("Zone"), TEXT("双线12区")), ERROR_SUCCESS);
    ASSERT_EQ(Set(key, TEXT("Nothing"), REG_NONE, {}), ERROR_SUCCESS);

    // Values stand in the order they were set, under their own key, although the subkey was
    // created before any of them. Software gets no section, since it has no values and the paths
    // below already name it.
    EXPECT_EQ(ReadAll(File()), Crlf(R"(REGEDIT4

[HKEY_CURRENT_USER\Software\OrvelMicroClient]
"BossKey"=dword:0000065a
@="on"
"Path"="C:\\Games\\\"Orvel\""
"Flags"=hex:01,00,00,00
"Zone"=hex(1):cc,53,bf,7e,31,00,32,00,3a,53,00,00
"Nothing"=hex(0):

[HKEY_CURRENT_USER\Software\OrvelMicroClient\Game]

)"));
    // The folder is 0700 and the file 0600: only the owner can list, read or change the settings.
    EXPECT_EQ(fs::status(Folder()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(File()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Registry, ValuesReadBackByteForByte)
{
    struct Case {
        LPCWSTR name;
        DWORD type;
        std::vector<BYTE> data;
    };
    // At three characters a byte, 200 bytes need some 600 characters, so this value has to be
    // continued over several lines. The factor 7 makes neighbouring bytes differ, so a lost or
    // swapped byte would show.
    std::vector<BYTE> long_binary(200);
    for (size_t i = 0; i < long_binary.size(); ++i) long_binary[i] = static_cast<BYTE>(i * 7);
    // Several cases hold data that does not fit its type, such as a string without a terminator or
    // a two-byte REG_DWORD. They have to come back as they were set, neither padded nor cut, so
    // the short text forms cannot serve for them.
    const std::vector<Case> cases = {
        {TEXT("Dword"), REG_DWORD, DwordBytes(0xFEDCBA98)},
        {TEXT("Binary"), REG_BINARY, {0x00, 0xFF, 0x0A, 0x0D}},
        {TEXT("EmptyBinary"), REG_BINARY, {}},
        {TEXT("LongBinary"), REG_BINARY, long_binary},
        {TEXT("Plain"), REG_SZ, StringBytes(TEXT("http://127.0.0.1:8079/login?a=1&b=2"))},
        {TEXT("Escapes"), REG_SZ, StringBytes(TEXT("\\\"\\\\\""))},
        {TEXT("EmptyString"), REG_SZ, StringBytes(TEXT(""))},
        {TEXT("NonAscii"), REG_SZ, StringBytes(TEXT("双线 12 区 😀\tline\r\n"))},
        {TEXT("Unterminated"), REG_SZ, {'a', 0, 'b', 0}},
        {TEXT("OddLength"), REG_SZ, {'a', 0, 0}},
        {TEXT("ShortDword"), REG_DWORD, {1, 2}},
        {TEXT("Multi"), 7, {'a', 0, 0, 0, 0, 0}},
        {TEXT("LargeType"), 0x12345678, {9}},
        {TEXT("名前 \"quoted\" \\"), REG_BINARY, {1}},
    };
    {
        // This scope closes the handle, and the values are then read through one opened afresh.
        Key key;
        ASSERT_EQ(Create(HKEY_CURRENT_USER, kClientKey, key), ERROR_SUCCESS);
        for (const Case& c : cases) ASSERT_EQ(Set(key, c.name, c.type, c.data), ERROR_SUCCESS);
    }
    Key key;
    ASSERT_EQ(Open(HKEY_CURRENT_USER, kClientKey, key), ERROR_SUCCESS);
    for (const Case& c : cases) {
        EXPECT_EQ(Query(key, c.name), (Stored{ERROR_SUCCESS, c.type, c.data})) << ToUtf8(c.name);
    }
    std::istringstream lines(ReadAll(File()));
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 81u) << line;  // 80 and the CR

    // A value set again takes the new type as well as the new data.
    ASSERT_EQ(SetString(key, TEXT("Dword"), TEXT("now text")), ERROR_SUCCESS);
    // The value was set as "Dword"; asking for it in lower case finds the same one.
    EXPECT_EQ(Query(key, TEXT("dword")), (Stored{ERROR_SUCCESS, REG_SZ, StringBytes(TEXT("now text"))}));
}

TEST_F(Registry, ReadsFilesAsTheRegistryEditorExportsThem)
{
    // Holds forms the client reads but does not write: a comment, an upper-case hex digit, UTF-8
    // text in quotes, and a number given as hex(4), whose bytes 01,00,00,00 read as 1. The
    // parent's section comes after its subkey's and is spelled in another case.
    const std::string exported = R"(REGEDIT4

; Exported by hand
[HKEY_CURRENT_USER\Software\OrvelMicroClient\Game]
"BossKey"=dword:0000065A
@="default"
"Blob"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,16,\
  17,18,19
"Name"="双线"
"Path"="C:\\Games\\\"x\""

[hkey_current_user\software\ORVELMICROCLIENT]
"Top"=hex(4):01,00,00,00
)";
    const std::vector<BYTE> blob = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                    13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    // The raw string has bare LF line ends, so both forms are tried with the same expectations,
    // continued hex line included.
    for (const std::string& text : {exported, Crlf(exported)}) {
        SCOPED_TRACE(text.find('\r') == std::string::npos ? "LF" : "CRLF");
        WriteText(File(), text);
        Key game, client;
        ASSERT_EQ(Open(HKEY_CURRENT_USER, TEXT("SOFTWARE\\orvelmicroclient\\gAME"), game), ERROR_SUCCESS);
        EXPECT_EQ(Query(game, TEXT("bosskey")), (Stored{ERROR_SUCCESS, REG_DWORD, DwordBytes(0x65A)}));
        EXPECT_EQ(Query(game, nullptr), (Stored{ERROR_SUCCESS, REG_SZ, StringBytes(TEXT("default"))}));
        EXPECT_EQ(Query(game, TEXT("Blob")), (Stored{ERROR_SUCCESS, REG_BINARY, blob}));
        EXPECT_EQ(Query(game, TEXT("Name")), (Stored{ERROR_SUCCESS, REG_SZ, StringBytes(TEXT("双线"))}));
        EXPECT_EQ(Query(game, TEXT("Path")), (Stored{ERROR_SUCCESS, REG_SZ, StringBytes(TEXT("C:\\Games\\\"x\""))}));
        ASSERT_EQ(Open(HKEY_CURRENT_USER, kClientKey, client), ERROR_SUCCESS);
        EXPECT_EQ(Query(client, TEXT("Top")), (Stored{ERROR_SUCCESS, REG_DWORD, DwordBytes(1)}));
        // A file that could be read is not moved aside, however unlike the client's own layout it
        // is.
        EXPECT_TRUE(KeptAside().empty());
    }

    // Written again, the keys keep the spelling they were first given.
    Key client;
    // The subkey's section comes first in the file, so its spelling of the parent counts, not the
    // later section's capitals nor the lower case used here.
    ASSERT_EQ(Create(HKEY_CURRENT_USER, TEXT("software\\orvelmicroclient"), client), ERROR_SUCCESS);
    ASSERT_EQ(Set(client, TEXT("TOP"), REG_DWORD, DwordBytes(2)), ERROR_SUCCESS);
    // One write puts the whole file in the client's layout: the comment is gone, the parent stands
    // first and hex(4) has become dword. The blob's first line now holds 22 bytes, 11 + 22 * 3 + 1
    // = 78 characters; a 23rd byte would make it 81, over the limit of 80.
    EXPECT_EQ(ReadAll(File()), Crlf(R"(REGEDIT4

[HKEY_CURRENT_USER\Software\OrvelMicroClient]
"Top"=dword:00000002

[HKEY_CURRENT_USER\Software\OrvelMicroClient\Game]
"BossKey"=dword:0000065a
@="default"
"Blob"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,\
  16,17,18,19
"Name"=hex(1):cc,53,bf,7e,00,00
"Path"="C:\\Games\\\"x\""

)"));
}

TEST_F(Registry, QueryReportsSizeAndLeavesAShortBufferAlone)
{
    Key key;
    ASSERT_EQ(Create(HKEY_CURRENT_USER, kClientKey, key), ERROR_SUCCESS);
    const std::vector<BYTE> six = {1, 2, 3, 4, 5, 6};
    ASSERT_EQ(Set(key, TEXT("Six"), REG_BINARY, six), ERROR_SUCCESS);

    // Filled with a byte the value does not contain, so that even a partial copy would show.
    BYTE buffer[6] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    // Four bytes are offered for a value of six. The call must fail, yet still report the type and
    // the full size, so that the caller can allocate enough and ask again.
    DWORD type = REG_NONE, size = 4;
    EXPECT_EQ(RegQueryValueExW(key, TEXT("Six"), nullptr, &type, buffer, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 6u);
    EXPECT_EQ(type, REG_BINARY);
    EXPECT_EQ(std::vector<BYTE>(buffer, buffer + 6), std::vector<BYTE>(6, 0xEE));

    // Without a buffer the size passed in does not matter, and asking for it is a success, not
    // ERROR_MORE_DATA.
    size = 0;
    EXPECT_EQ(RegQueryValueExW(key, TEXT("Six"), nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 6u);
    size = 6;
    EXPECT_EQ(RegQueryValueExW(key, TEXT("Six"), nullptr, nullptr, buffer, &size), ERROR_SUCCESS);
    EXPECT_EQ(std::vector<BYTE>(buffer, buffer + 6), six);

    EXPECT_EQ(RegQueryValueExW(key, TEXT("Missing"), nullptr, &type, buffer, &size), ERROR_FILE_NOT_FOUND);
    // A buffer without a size is refused, as the call could not know how much fits.
    EXPECT_EQ(RegQueryValueExW(key, TEXT("Six"), nullptr, &type, buffer, nullptr), ERROR_INVALID_PARAMETER);
}

TEST_F(Registry, CreatesOpensAndDeletesKeys)
{
    Key missing;
    EXPECT_EQ(Open(HKEY_CURRENT_USER, kClientKey, missing), ERROR_FILE_NOT_FOUND);
    // The handle stays null after a failed open, and Key relies on that to know it has nothing to
    // close.
    EXPECT_EQ(static_cast<HKEY>(missing), nullptr);
    EXPECT_FALSE(fs::exists(File())) << "opening writes nothing";

    Key game, client, sub;
    DWORD disposition = 0;
    // One call creates every missing key along the path; the disposition speaks of the last one.
    ASSERT_EQ(Create(HKEY_CURRENT_USER, TEXT("Software\\OrvelMicroClient\\Game"), game, &disposition), ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    ASSERT_EQ(Open(HKEY_CURRENT_USER, kClientKey, client), ERROR_SUCCESS) << "parents are created too";
    {
        Key again;
        ASSERT_EQ(Create(client, TEXT("Game"), again, &disposition), ERROR_SUCCESS);
        EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    }
    ASSERT_EQ(Create(game, TEXT("Sub"), sub, &disposition), ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    ASSERT_EQ(Set(game, TEXT("Value"), REG_DWORD, DwordBytes(7)), ERROR_SUCCESS);

    // A key that has subkeys cannot be deleted, so the tree has to be taken down from the leaves:
    // Sub first, then Game.
    EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, kClientKey), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKeyW(client, TEXT("Game")), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKeyW(game, TEXT("Sub")), ERROR_SUCCESS);
    // Neither the value in the key nor the handle still open on it prevents the deletion, and the
    // name is matched without case.
    EXPECT_EQ(RegDeleteKeyW(client, TEXT("GAME")), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyW(client, TEXT("Game")), ERROR_FILE_NOT_FOUND);
    {
        Key gone;
        EXPECT_EQ(Open(client, TEXT("Game"), gone), ERROR_FILE_NOT_FOUND);
    }
    // The parent stays, as a key of its own now.
    EXPECT_EQ(ReadAll(File()), Crlf("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\OrvelMicroClient]\n\n"));

    // A key created again under the old name starts without the old values.
    Key recreated;
    ASSERT_EQ(Create(client, TEXT("Game"), recreated, &disposition), ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    // The new key must not pick up the 7 that its namesake held.
    EXPECT_EQ(Query(recreated, TEXT("Value")).status, ERROR_FILE_NOT_FOUND);
}

// A key keeps the spelling it was created with wherever a path names it, its subkeys' sections included, so that
// the file reads back to the same keys: a parent spelled otherwise in a subkey's path is still spelled its own way.
TEST_F(Registry, AKeyIsSpelledOneWayInEveryPathThatNamesIt)
{
    Key game, sub;
    ASSERT_EQ(Create(HKEY_CURRENT_USER, TEXT("Software\\OrvelMicroClient\\Game"), game), ERROR_SUCCESS);
    ASSERT_EQ(Create(HKEY_CURRENT_USER, TEXT("SOFTWARE\\orvelmicroclient\\GAME\\Sub"), sub), ERROR_SUCCESS);
    ASSERT_EQ(Set(sub, TEXT("Value"), REG_DWORD, DwordBytes(1)), ERROR_SUCCESS);
    // Only Sub has a section. Game and its parents hold no values, and Sub's path is enough to
    // bring them back when the file is read.
    const std::string text =
        Crlf("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\OrvelMicroClient\\Game\\Sub]\n\"Value\"=dword:00000001\n\n");
    EXPECT_EQ(ReadAll(File()), text);
}

TEST_F(Registry, EveryCallSeesTheLatestWriteOfAnyCopy)
{
    // Two handles to one key in the same process. A write through either must show through the
    // other, so a handle may not answer from values remembered since it was opened.
    Key first, second;
    ASSERT_EQ(Create(HKEY_CURRENT_USER, kClientKey, first), ERROR_SUCCESS);
    ASSERT_EQ(Open(HKEY_CURRENT_USER, kClientKey, second), ERROR_SUCCESS);

    ASSERT_EQ(SetString(first, TEXT("Zone"), TEXT("one")), ERROR_SUCCESS);
    EXPECT_EQ(Query(second, TEXT("Zone")).data, StringBytes(TEXT("one")));

    // The child opens the key for itself and changes the file from another process, while the
    // parent's handles stay open.
    ASSERT_EQ(InChild([] {
                  Key key;
                  return Open(HKEY_CURRENT_USER, kClientKey, key) == ERROR_SUCCESS &&
                         SetString(key, TEXT("Zone"), TEXT("two")) == ERROR_SUCCESS;
              }),
              0);
    EXPECT_EQ(Query(first, TEXT("Zone")).data, StringBytes(TEXT("two")));

    // A person edits the file while the client runs.
    WriteText(File(), "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\OrvelMicroClient]\n\"Zone\"=\"three\"\n");
    EXPECT_EQ(Query(second, TEXT("Zone")).data, StringBytes(TEXT("three")));
}

TEST_F(Registry, HandleOfAKeyAnotherCopyDeletedReportsIt)
{
    Key client, game;
    ASSERT_EQ(Create(HKEY_CURRENT_USER, kClientKey, client), ERROR_SUCCESS);
    ASSERT_EQ(Create(client, TEXT("Game"), game), ERROR_SUCCESS);
    // The deletion happens in another process, so this process can learn of it only from the file.
    ASSERT_EQ(InChild([] { return RegDeleteKeyW(HKEY_CURRENT_USER, TEXT("Software\\OrvelMicroClient\\Game")) == 0; }),
              0);

    EXPECT_EQ(Query(game, TEXT("Value")).status, ERROR_KEY_DELETED);
    EXPECT_EQ(Set(game, TEXT("Value"), REG_DWORD, DwordBytes(1)), ERROR_KEY_DELETED);
    Key sub;
    EXPECT_EQ(Open(game, TEXT("Sub"), sub), ERROR_KEY_DELETED);
    // Creating a subkey normally creates missing parents too. Here that would bring the deleted
    // key back, so the call has to fail instead.
    EXPECT_EQ(Create(game, TEXT("Sub"), sub), ERROR_KEY_DELETED);
    EXPECT_EQ(RegDeleteKeyW(game, TEXT("Sub")), ERROR_KEY_DELETED);
    EXPECT_EQ(static_cast<HKEY>(sub), nullptr);
    EXPECT_EQ(ReadAll(File()).find("Game"), std::string::npos) << "nothing brought the key back";
}

TEST_F(Registry, RefusesBadHandlesAndNames)
{
    Key client;
    ASSERT_EQ(Create(HKEY_CURRENT_USER, kClientKey, client), ERROR_SUCCESS);
    // Compared again at the end, to show that no refused call changed the file.
    const std::string before = ReadAll(File());

    // A plain HKEY, because Key would close it once more on destruction.
    HKEY closed = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kClientKey, 0, KEY_ALL_ACCESS, &closed), ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(closed), ERROR_SUCCESS);
    // A handle closed before has to be recognised and reported, both here and when it is used to
    // set a value.
    EXPECT_EQ(RegCloseKey(closed), ERROR_INVALID_HANDLE);
    EXPECT_EQ(Set(closed, TEXT("Value"), REG_DWORD, DwordBytes(1)), ERROR_INVALID_HANDLE);
    EXPECT_EQ(Query(nullptr, TEXT("Value")).status, ERROR_INVALID_HANDLE);

    Key bad;
    // A backslash at the start, at the end or doubled leaves an empty key name, and a line break
    // would split the section's line in the file.
    for (LPCWSTR path :
         {TEXT("\\Software"), TEXT("Software\\"), TEXT("Software\\\\OrvelMicroClient"), TEXT("Soft\nware")}) {
        EXPECT_EQ(Create(HKEY_CURRENT_USER, path, bad), ERROR_INVALID_PARAMETER) << ToUtf8(path);
    }
    EXPECT_EQ(Set(client, TEXT("two\nlines"), REG_DWORD, DwordBytes(1)), ERROR_INVALID_PARAMETER);
    // Four bytes are announced but no data is given.
    EXPECT_EQ(RegSetValueExW(client, TEXT("Value"), 0, REG_BINARY, nullptr, 4), ERROR_INVALID_PARAMETER);
    // Half of a surrogate pair on its own is not a character and has no valid UTF-8 form.
    const WCHAR lone_surrogate[] = {0xD800, 0};
    EXPECT_EQ(SetString(client, lone_surrogate, TEXT("x")), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegDeleteKeyW(client, TEXT("")), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(ReadAll(File()), before);
}

TEST_F(Registry, UnreadableFileReadsAsNoKeysAndIsKeptAsideByTheNextWrite)
{
    // Ends in CRLF, so that value lines can be added straight after it.
    const std::string section = "[HKEY_CURRENT_USER\\Software\\OrvelMicroClient]\r\n";
    const std::string header = "REGEDIT4\r\n\r\n" + section;
    // Each text has to be rejected as a whole, even where only one line is wrong. Keeping the good
    // lines would drop the rest at the next write without a trace.
    const std::vector<std::string> unreadable = {
        "",
        section + "\"A\"=dword:00000001\r\n",                  // no header
        "REGEDIT4\r\n\r\n\"A\"=dword:00000001\r\n" + section,  // a value before any section
        header + "\"A\"=hex:01,2g\r\n",                        // not hex
        header + "\"A\"=hex:01,,02\r\n",                       // a missing byte
        header + "\"A\"=hex:01,02,\\\r\n",                     // continued past the end
        header + "\"A\"=dword:123456789\r\n",                  // nine digits
        header + "\"hotkey\"=dword:000006\r\n",                // cut short: not the number 6
        header + "\"A\"=dword:\r\n",                           // none
        header + "\"A\"=\"unterminated\r\n",
        header + "\"A\"=\"bad \\q escape\"\r\n",
        header + "\"A\"=\"\xff\xfe\"\r\n",  // not UTF-8
        header + "\"A\"=qword:01\r\n",      // an unknown form
        header + "\"A\"=-\r\n",             // a deletion
        header + "A=dword:00000001\r\n",    // an unquoted name
        "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\OrvelMicroClient]\r\n",
        "REGEDIT4\r\n\r\n[-HKEY_CURRENT_USER\\Software\\OrvelMicroClient]\r\n",
        "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\\\OrvelMicroClient]\r\n",
        "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\OrvelMicroClient\r\n",
        std::string("\x7f\x45\x4c\x46\x02\x01\x01\x00\x00\x00", 10),
        ManyValues(400000, 112),  // 45 MB: far too large to be the client's
        ManyValues(2000, 30),     // small, but with far more values than the client's
    };
    for (size_t i = 0; i < unreadable.size(); ++i) {
        // Cut to 200 characters, so that the 45 MB case does not flood a failure message.
        SCOPED_TRACE(testing::Message() << "case " << i << ": " << unreadable[i].substr(0, 200));
        // A folder for each case, so that exactly one file set aside can be expected below.
        UseConfigFolder("unreadable-" + std::to_string(i));
        WriteText(File(), unreadable[i]);
        Key key;
        // Damage is not reported as an error of its own: the key simply is not there, as on a
        // first start.
        EXPECT_EQ(Open(HKEY_CURRENT_USER, kClientKey, key), ERROR_FILE_NOT_FOUND);

        // The first write after the damage, and the one that moves the old file aside. The Set
        // that follows finds a readable file, so the count stays at one.
        ASSERT_EQ(Create(HKEY_CURRENT_USER, kClientKey, key), ERROR_SUCCESS);
        ASSERT_EQ(Set(key, TEXT("B"), REG_DWORD, DwordBytes(2)), ERROR_SUCCESS);
        // The last two characters of section are its CRLF. They are cut off because Crlf would
        // turn that LF into another CRLF and leave CR CR LF.
        EXPECT_EQ(ReadAll(File()),
                  Crlf("REGEDIT4\n\n" + section.substr(0, section.size() - 2) + "\n\"B\"=dword:00000002\n\n"));
        const auto kept = KeptAside();
        ASSERT_EQ(kept.size(), 1u);
        // The damaged file is kept byte for byte, so that its owner can still recover settings
        // from it.
        EXPECT_EQ(ReadAll(kept[0]), unreadable[i]);
    }
}

// What the client writes it can read again: a change that would make the file too large is refused.
TEST_F(Registry, RefusesAChangeTheFileCouldNotBeReadBackWith)
{
    Key key;
    ASSERT_EQ(Create(HKEY_CURRENT_USER, kClientKey, key), ERROR_SUCCESS);
    ASSERT_EQ(Set(key, TEXT("A"), REG_DWORD, DwordBytes(1)), ERROR_SUCCESS);
    const std::string before = ReadAll(File());
    // 1 << 20 is 1,048,576 bytes. Written as hex, each takes two digits and a comma, so the text
    // would come to more than 3 MB.
    EXPECT_EQ(Set(key, TEXT("Large"), REG_BINARY, std::vector<BYTE>(1 << 20)), ERROR_WRITE_FAULT);
    // The refusal comes before the file is replaced, so the earlier values survive it.
    EXPECT_EQ(ReadAll(File()), before);
    EXPECT_EQ(Query(key, TEXT("A")), (Stored{ERROR_SUCCESS, REG_DWORD, DwordBytes(1)}));
}

TEST_F(Registry, KeepsEveryUnreadableFileApart)
{
    const std::vector<std::string> unreadable = {"first damage", "second damage", "third damage"};
    // Each round damages the file again, and Create then moves it aside. A fixed name for the kept
    // file would let the third overwrite the first two.
    for (const std::string& text : unreadable) {
        WriteText(File(), text);
        Key key;
        ASSERT_EQ(Create(HKEY_CURRENT_USER, kClientKey, key), ERROR_SUCCESS);
    }
    std::vector<std::string> kept;
    for (const fs::path& path : KeptAside()) kept.push_back(ReadAll(path));
    // Folder order is not defined; sorted, the texts stand in the order of the list above.
    std::ranges::sort(kept);
    EXPECT_EQ(kept, unreadable);
}

// Every copy of the client writes under the same lock: two writing at once lose nothing of each other's.
TEST_F(Registry, ConcurrentWritersLoseNoWrite)
{
    constexpr int kWrites = 30;
    Key key;
    ASSERT_EQ(Create(HKEY_CURRENT_USER, kClientKey, key), ERROR_SUCCESS);
    // Gives A0 to A29 and B0 to B29: the writers share the key but no value name, so a missing
    // value can only be a lost write.
    auto name = [](WCHAR writer, int i) { return writer + ToUtf16(std::to_string(i)); };

    // A starting gate. Both children block reading from the pipe, and nothing is written to it:
    // the read returns 0 once the last write end is closed.
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::vector<pid_t> writers;
    for (WCHAR writer : {TEXT('A'), TEXT('B')}) {
        const pid_t child = ForkAlone();
        if (child == 0) {
            // The child inherits a write end of its own. Left open, it would keep the read below
            // from ever returning.
            close(gate[1]);
            char byte;
            const bool started = read(gate[0], &byte, 1) == 0;  // both start when the gate closes
            Key own;
            // The key is opened after the fork, so each writer uses its own handle, as a separate
            // copy of the client would.
            bool written = started && Open(HKEY_CURRENT_USER, kClientKey, own) == ERROR_SUCCESS;
            for (int i = 0; written && i < kWrites; ++i)
                written = Set(own, name(writer, i).c_str(), REG_DWORD, DwordBytes(i)) == ERROR_SUCCESS;
            _exit(written ? 0 : 1);
        }
        ASSERT_GT(child, 0);
        writers.push_back(child);
    }
    close(gate[0]);
    // Closing the parent's write end opens the gate, so it must come after both forks and before
    // the waits.
    close(gate[1]);
    for (pid_t child : writers) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Read through the handle opened before the forks, which has to show all 60 values.
    for (WCHAR writer : {TEXT('A'), TEXT('B')}) {
        for (int i = 0; i < kWrites; ++i) {
            EXPECT_EQ(Query(key, name(writer, i).c_str()), (Stored{ERROR_SUCCESS, REG_DWORD, DwordBytes(i)}))
                << ToUtf8(name(writer, i).c_str());
        }
    }
}

// A writer killed at any moment leaves the file it found or the one it wrote, never a part of one.
TEST_F(Registry, WriterKilledAtARandomMomentLeavesAWholeFile)
{
    const std::vector<BYTE> padding(3000, 0x5A);  // long enough that a torn write would show
    // The two texts take 12 and 26 bytes, so the file changes length with the state, and a mixture
    // of the two would match neither.
    const std::vector<std::vector<BYTE>> states = {StringBytes(TEXT("first")), StringBytes(TEXT("second state"))};
    Key key;
    ASSERT_EQ(Create(HKEY_CURRENT_USER, kClientKey, key), ERROR_SUCCESS);
    ASSERT_EQ(Set(key, TEXT("Padding"), REG_BINARY, padding), ERROR_SUCCESS);
    ASSERT_EQ(Set(key, TEXT("State"), REG_SZ, states[0]), ERROR_SUCCESS);

    const unsigned seed = std::random_device()();
    // The seed is shown with a failure, so that the same delays can be tried again. The scheduler
    // still varies the exact moment.
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    // Up to 20 milliseconds, from a kill right after the child reports ready to one after it has
    // had time for writes.
    std::uniform_int_distribution<int> delay_us(0, 20000);
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = ForkAlone();
        if (child == 0) {
            close(ready[0]);
            Key own;
            // The byte tells the parent that the key is open and the writing is about to begin.
            // Without it, a short delay could end the child before it had done anything.
            if (Open(HKEY_CURRENT_USER, kClientKey, own) != ERROR_SUCCESS || write(ready[1], "r", 1) != 1) _exit(1);
            // Runs until the kill, switching between the two texts so that successive writes
            // differ.
            for (size_t i = 1;; ++i) Set(own, TEXT("State"), REG_SZ, states[i % 2]);
        }
        ASSERT_GT(child, 0);
        // With the parent's write end closed, a child that exits early makes the read below return
        // 0 instead of blocking for good.
        close(ready[1]);
        char byte = 0;
        const bool started = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        // The moment of the kill is what the test varies.
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Checked only after the kill and the wait, so that a failure here leaves no child
        // running.
        ASSERT_TRUE(started);

        SCOPED_TRACE(ReadAll(File()));
        const Stored state = Query(key, TEXT("State"));
        // Either text may be the last one written whole; which one depends on the moment of the
        // kill.
        EXPECT_TRUE(state == (Stored{ERROR_SUCCESS, REG_SZ, states[0]}) ||
                    state == (Stored{ERROR_SUCCESS, REG_SZ, states[1]}));
        // The child does not set this value, but every write puts it into the file again, so it
        // shows whether the rest survived.
        EXPECT_EQ(Query(key, TEXT("Padding")), (Stored{ERROR_SUCCESS, REG_BINARY, padding}));
    }
    // A torn file would have been set aside by a later write, so an empty list covers all the
    // rounds.
    EXPECT_TRUE(KeptAside().empty());
    // Each killed writer's lock went with it.
    EXPECT_EQ(Set(key, TEXT("State"), REG_SZ, StringBytes(TEXT("after"))), ERROR_SUCCESS);
}

TEST_F(Registry, LivesInTheConfigFolderOrInDotConfig)
{
    struct Case {
        const char* config;  // XDG_CONFIG_HOME; null for unset
        bool in_home;        // whether the file is expected under ~/.config
    };
    const fs::path absolute = fs::path(TestHome()) / "registry-location-config";
    // Only an absolute path in the variable is followed. Unset, empty and relative all lead to
    // .config in the home folder.
    for (const Case& c :
         {Case{nullptr, true}, Case{"", true}, Case{"relative/config", true}, Case{absolute.c_str(), false}}) {
        SCOPED_TRACE(c.config ? c.config : "unset");
        const fs::path home = fs::path(TestHome()) / "registry-location-home";
        // Both places are emptied for each case, or a file from the case before could satisfy the
        // check.
        fs::remove_all(home);
        fs::remove_all(absolute);
        // Only the home folder itself is made; .config and the client's folder are left for the
        // first write to create.
        fs::create_directories(home);
        setenv("HOME", home.c_str(), 1);
        if (c.config)
            setenv("XDG_CONFIG_HOME", c.config, 1);
        else
            unsetenv("XDG_CONFIG_HOME");

        Key key;
        ASSERT_EQ(Create(HKEY_CURRENT_USER, kClientKey, key), ERROR_SUCCESS);
        const fs::path folder = (c.in_home ? home / ".config" : absolute) / "orvel-client";
        EXPECT_TRUE(fs::is_regular_file(folder / "registry.reg"));
        EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
        // A relative path must not be taken from the current folder, where the settings would
        // depend on where the client was started.
        EXPECT_FALSE(fs::exists(fs::current_path() / "relative"));
    }
}

}  // namespace
