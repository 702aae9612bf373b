// Shell links saved through the COM interfaces, as the client saves them: the desktop entries written, what the
// desktop starts from them, what desktop-file-validate says, and the target's icon in the user's icon theme.
#include <gio/gdesktopappinfo.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/afx/app.h"
#include "platform/linux/utf.h"
#include "platform/ours/link_files.h"
#include "platform/process.h"
#include "platform/resources.h"
#include "platform/shell_folders.h"
#include "platform/shell_link.h"
#include "platform/windows.h"
#include "res/resource_ids.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/file_contents.h"

namespace {

namespace fs = std::filesystem;
using Argv = std::vector<std::string>;

// Asks for the folder as the shell API does, through an item list that the caller has to free with
// CoTaskMemFree. The path comes back in UTF-8 for use with the file functions.
std::string SpecialFolder(int folder)
{
    LPITEMIDLIST list = nullptr;
    WCHAR path[MAX_PATH] = {};
    EXPECT_EQ(SHGetSpecialFolderLocation(nullptr, folder, &list), S_OK);
    EXPECT_TRUE(SHGetPathFromIDListW(list, path));
    CoTaskMemFree(list);
    return ToUtf8(path);
}

// Saves a link the way the client does. An empty target leaves the path unset.
HRESULT SaveLink(const std::string& target, const std::string& arguments, const std::string& file)
{
    // Every interface is released before CoUninitialize. The result is that of the first step that
    // failed among creating, querying and saving; the setters' results aren't looked at, so a
    // missing target shows only in what Save returns.
    CoInitialize(nullptr);
    IShellLinkW* link = nullptr;
    HRESULT result = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                      reinterpret_cast<void**>(&link));
    if (SUCCEEDED(result)) {
        IPersistFile* persist = nullptr;
        result = link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist));
        if (SUCCEEDED(result)) {
            if (!target.empty()) link->SetPath(ToUtf16(target).c_str());
            link->SetArguments(ToUtf16(arguments).c_str());
            link->SetShowCmd(SW_SHOWNORMAL);
            result = persist->Save(ToUtf16(file).c_str(), TRUE);
            persist->Release();
        }
        link->Release();
    }
    CoUninitialize();
    return result;
}

std::set<std::string> Listing(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// What desktop-file-validate reports about the entry: nothing when it is clean.
std::string Validate(const std::string& entry)
{
    const char* argv[] = {"desktop-file-validate", entry.c_str(), nullptr};
    g_autofree gchar* out = nullptr;
    g_autofree gchar* err = nullptr;
    gint status = 0;
    // The return value only tells whether the tool could be started. How it ended is in the
    // status, which is checked separately below.
    if (!g_spawn_sync(nullptr, const_cast<gchar**>(argv), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, &err,
                      &status, nullptr)) {
        return "desktop-file-validate did not run";
    }
    std::string report = std::string(out) + err;
    // Marks a failing exit even when the tool printed nothing, so an empty report means both no
    // output and success.
    if (!g_spawn_check_wait_status(status, nullptr)) report += "(failed)";
    return report;
}

// Reads the value as a desktop does, with the key file's escapes undone. Failures come back as
// text in parentheses, so they show up in the comparison of the calling test.
std::string EntryValue(const std::string& entry, const char* key)
{
    g_autoptr(GKeyFile) file = g_key_file_new();
    if (!g_key_file_load_from_file(file, entry.c_str(), G_KEY_FILE_NONE, nullptr)) return "(unreadable)";
    g_autofree gchar* value = g_key_file_get_string(file, G_KEY_FILE_DESKTOP_GROUP, key, nullptr);
    return value ? value : "(missing)";
}

// A program that writes the argv it was started with, NUL-separated, where the test reads it.
std::string RecordingProgram(const std::string& path)
{
    fs::create_directories(fs::path(path).parent_path());
    // The shell's printf repeats its format for each argument, so "/p" started with "a" and ""
    // writes "/p", "a" and "", each followed by a NUL. The home path stands in single quotes and
    // must not contain one. The stream closes at the end of the statement, before the script can
    // be started.
    std::ofstream(path) << "#!/bin/sh\nprintf '%s\\0' \"$0\" \"$@\" > '" << TestHome() << "/argv'\n";
    chmod(path.c_str(), 0755);
    return path;
}

// Starts the entry as GLib's desktop launcher does and returns what the program got.
Argv Launch(const std::string& entry)
{
    // Without this, a program that never ran would seem to have received the arguments of the
    // launch before.
    fs::remove(TestHome() + "/argv");
    g_autoptr(GDesktopAppInfo) info = g_desktop_app_info_new_from_filename(entry.c_str());
    if (!info) return {"(the desktop refused the entry)"};
    GPid pid = 0;
    // Captures nothing, so it can be passed as a C callback; the process id travels through the
    // data pointer instead.
    const auto remember = [](GDesktopAppInfo*, GPid started, gpointer data) { *static_cast<GPid*>(data) = started; };
    // G_SPAWN_DO_NOT_REAP_CHILD leaves the child to this function, which is what lets waitpid
    // below wait for it.
    if (!g_desktop_app_info_launch_uris_as_manager(info, nullptr, nullptr, G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr,
                                                   remember, &pid, nullptr)) {
        return {"(the launch failed)"};
    }
    // The recording is complete only once the program has ended.
    waitpid(pid, nullptr, 0);
    g_spawn_close_pid(pid);
    const std::string recorded = ReadAll(TestHome() + "/argv");
    Argv argv;
    // Cuts at each NUL rather than between them, so empty arguments survive: "/p", NUL, "a", NUL,
    // NUL gives "/p", "a" and "". Bytes after the last NUL would be dropped.
    for (std::size_t start = 0, end; (end = recorded.find('\0', start)) != std::string::npos; start = end + 1) {
        argv.push_back(recorded.substr(start, end - start));
    }
    return argv;
}

// The command a desktop reads from the entry without starting it: the key file's value unescaped, field codes
// expanded (where %% is a literal %), then split by the shell's quoting rules, in the order GLib's launcher uses.
Argv ParseExec(const std::string& entry)
{
    const std::string exec = EntryValue(entry, G_KEY_FILE_DESKTOP_KEY_EXEC);
    std::string expanded;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        // The ++i steps onto the character after the '%'. For "%%" that is a '%', which is added
        // once below, so "50%% %%%%" becomes "50% %%". Any other character is a field code and
        // ends the parse. A single '%' at the very end is kept as it is.
        if (exec[i] == '%' && i + 1 < exec.size() && exec[++i] != '%') return {"(a field code)"};
        expanded += exec[i];
    }
    gchar** argv = nullptr;
    // On success the array belongs to the caller, so it is copied and freed below.
    if (!g_shell_parse_argv(expanded.c_str(), nullptr, &argv, nullptr)) return {"(unparsable)"};
    Argv result(argv, argv + g_strv_length(argv));
    g_strfreev(argv);
    return result;
}

// Puts the program in front as argv[0], which is where the recording script and the parsed Exec
// line have it. The arguments are taken by value, so the test's table stays unchanged.
Argv With(const std::string& program, Argv arguments)
{
    arguments.insert(arguments.begin(), program);
    return arguments;
}

struct ArgumentsCase {
    const char* line;
    Argv argv;
};

TEST(ShellLink, TheDesktopStartsExactlyTheTargetWithItsArguments)
{
    // The path holds blanks, both kinds of quotes, '$', backticks, a backslash, ';', '&' and '|',
    // so it arrives whole only if the key file's escaping and the quoting in Exec are both right.
    const std::string program = RecordingProgram(TestHome() + R"(/Orvel "游戏" 'x' $HOME `id` \back;&|/orvel-client)");
    // The lines are split by the Windows command-line rules, not the shell's. A backslash is
    // special only before a double quote: c\\d keeps both, while "e\\" ends as one backslash and a
    // closing quote. A doubled quote inside quotes stands for one. Single quotes, '$', '*' and '#'
    // are plain characters, and "%f" must reach the program as text, not as a field code.
    const std::vector<ArgumentsCase> cases = {
        {"", {}},
        {"-silent", {"-silent"}},
        {R"(-a "two words"  100% $HOME `id` ~ * #x)", {"-a", "two words", "100%", "$HOME", "`id`", "~", "*", "#x"}},
        {R"("a\"b" c\\d "e\\" "" "in ""quotes""")", {R"(a"b)", R"(c\\d)", R"(e\)", "", R"(in "quotes")"}},
        {"中文 参数;&|<>() 'single' %f %%u", {"中文", "参数;&|<>()", "'single'", "%f", "%%u"}},
    };
    const std::string entry = SpecialFolder(CSIDL_PROGRAMS) + "/奥维尔 客户端.desktop";
    for (const ArgumentsCase& c : cases) {
        // Each case saves over the same entry, so replacing an existing file is exercised too.
        ASSERT_EQ(SaveLink(program, c.line, entry), S_OK) << c.line;
        EXPECT_EQ(Launch(entry), With(program, c.argv)) << c.line;
        EXPECT_EQ(Validate(entry), "") << c.line;
    }
}

// GLib's launcher looks for the program before it expands %%, so it refuses a program whose path holds a %; the
// entry itself is right, and a desktop that follows the rules reads it back whole.
TEST(ShellLink, APercentInTheTargetIsKeptLiteral)
{
    const std::string program = TestHome() + "/100% 游戏 %u/orvel-client";
    const std::string entry = SpecialFolder(CSIDL_PROGRAMS) + "/percent.desktop";
    ASSERT_EQ(SaveLink(program, "50% %%", entry), S_OK);
    // Each '%' of the path and the arguments has to be doubled in Exec to come back here; a "%u"
    // left single would be returned as a field code.
    EXPECT_EQ(ParseExec(entry), With(program, {"50%", "%%"}));
    EXPECT_EQ(Validate(entry), "");
}

TEST(ShellLink, WritesAGameEntryThatOnlyOnTheDesktopMayBeRun)
{
    const std::string program = RecordingProgram(TestHome() + "/game/orvel-client");
    const std::string menuEntry = SpecialFolder(CSIDL_PROGRAMS) + "/奥维尔 游戏.desktop";
    const std::string desktopEntry = SpecialFolder(CSIDL_DESKTOP) + "/奥维尔 游戏.desktop";
    ASSERT_EQ(SaveLink(program, "", menuEntry), S_OK);
    ASSERT_EQ(SaveLink(program, "", desktopEntry), S_OK);

    // The same call gives different modes by folder: the menu entry is 0644, while the one on the
    // desktop is also executable.
    EXPECT_EQ(ModeOf(menuEntry), 0644);
    EXPECT_EQ(ModeOf(desktopEntry), 0755);
    for (const std::string& entry : {menuEntry, desktopEntry}) {
        // Name is the file's name without ".desktop". The program stands bare in Exec, which holds
        // only while the test's home path has no character that needs quoting.
        EXPECT_EQ(ReadAll(entry), "[Desktop Entry]\nType=Application\nVersion=1.0\nName=奥维尔 游戏\nExec=" + program +
                                      "\nIcon=orvel-client\nCategories=Game;\nTerminal=false\n"
                                      "StartupWMClass=orvel-client\n");
        EXPECT_EQ(Validate(entry), "");
    }

    // Saving again replaces the entry whole, leaving nothing else in the folder.
    const std::set<std::string> before = Listing(SpecialFolder(CSIDL_DESKTOP));
    ASSERT_EQ(SaveLink(program, "-again", desktopEntry), S_OK);
    EXPECT_EQ(Launch(desktopEntry), With(program, {"-again"}));
    EXPECT_EQ(ModeOf(desktopEntry), 0755);
    // An equal listing also means that no temporary file stayed behind.
    EXPECT_EQ(Listing(SpecialFolder(CSIDL_DESKTOP)), before);
}

TEST(ShellLink, TheTargetsIconIsInTheIconThemeUntilRemoved)
{
    const std::string program = RecordingProgram(TestHome() + "/icon/orvel-client");
    const std::string entry = SpecialFolder(CSIDL_PROGRAMS) + "/icon.desktop";
    ASSERT_EQ(SaveLink(program, "", entry), S_OK);
    const std::string icon = EntryValue(entry, G_KEY_FILE_DESKTOP_KEY_ICON);
    const std::string file = SpecialFolder(CSIDL_LOCAL_APPDATA) + "/icons/hicolor/128x128/apps/orvel-client.png";

    // The desktop finds the icon by the entry's name in a fresh look at the theme.
    const auto lookUp = [&icon]() -> std::string {
        g_autoptr(GtkIconTheme) theme = gtk_icon_theme_new();
        // The file name belongs to the icon info, and the returned string copies it before the
        // info is freed. An icon that isn't found gives an empty string.
        g_autoptr(GtkIconInfo) found = gtk_icon_theme_lookup_icon(theme, icon.c_str(), 128, GTK_ICON_LOOKUP_NO_SVG);
        return found ? gtk_icon_info_get_filename(found) : "";
    };
    EXPECT_EQ(lookUp(), file);
    HMODULE module = AfxGetResourceHandle();
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(IDR_MAINFRAME), TEXT("ICON"));
    // The size is passed because a PNG contains zero bytes, at which a plain C string would end.
    const std::string png(static_cast<const char*>(LockResource(LoadResource(module, resource))),
                          SizeofResource(module, resource));
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both pictures' bytes.
    EXPECT_TRUE(ReadAll(file) == png);
    EXPECT_EQ(ModeOf(file), 0644);

    EXPECT_TRUE(RemoveLinkTargetIcon(ToUtf16(program).c_str()));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(lookUp(), "");
    // Removing an icon that is already gone counts as success, so the call can be repeated.
    EXPECT_TRUE(RemoveLinkTargetIcon(ToUtf16(program).c_str()));
}

TEST(ShellLink, ASaveThatCannotBeDoneFailsAndLeavesNothing)
{
    const std::string program = RecordingProgram(TestHome() + "/failing/orvel-client");
    const std::string folder = SpecialFolder(CSIDL_PROGRAMS);
    // A folder that isn't empty takes the entry's name, so a file can't be renamed over it. It is
    // made before the listing, which therefore includes it.
    fs::create_directories(folder + "/busy.desktop/inside");
    const std::set<std::string> before = Listing(folder);

    // An unset target and a missing parent folder are both refused with E_FAIL.
    EXPECT_EQ(SaveLink("", "", folder + "/no target.desktop"), E_FAIL);
    EXPECT_EQ(SaveLink(program, "", folder + "/missing/link.desktop"), E_FAIL);
    // The entry is written before the rename finds a folder in its place.
    EXPECT_EQ(SaveLink(program, "", folder + "/busy.desktop"), E_FAIL);
    // Also shows that the file written before the failed rename was removed again.
    EXPECT_EQ(Listing(folder), before);
    EXPECT_TRUE(fs::is_directory(folder + "/busy.desktop/inside"));
}

TEST(ShellLink, ObjectsAnswerForTheirInterfacesAsOneObject)
{
    // Starts as a non-null pointer, so the check for null below proves that the failed call
    // cleared it. IID_IDispatch serves as a class id that nobody has registered.
    void* object = &object;
    EXPECT_EQ(CoCreateInstance(IID_IDispatch, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);

    IShellLinkW* link = nullptr;
    ASSERT_EQ(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                               reinterpret_cast<void**>(&link)),
              S_OK);
    // Passing an outer object asks for aggregation, which the class refuses. The failed call must
    // leave the link's count alone, or the releases at the end would not add up.
    EXPECT_EQ(CoCreateInstance(CLSID_ShellLink, link, CLSCTX_INPROC_SERVER, IID_IUnknown, &object),
              CLASS_E_NOAGGREGATION);
    IPersistFile* persist = nullptr;
    ASSERT_EQ(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)), S_OK);
    void* identityOfLink = nullptr;
    void* identityOfPersist = nullptr;
    link->QueryInterface(IID_IUnknown, &identityOfLink);
    persist->QueryInterface(IID_IUnknown, &identityOfPersist);
    // COM requires the same IUnknown pointer from each interface of one object; that pointer is
    // its identity.
    EXPECT_EQ(identityOfLink, identityOfPersist);
    // Both interfaces share one count. Creating the link made it 1 and the three successful
    // queries raised it to 4, so the releases return 3, 2, 1 and 0. The two identity pointers
    // aren't released by name; the extra releases through the link give back their references. The
    // link must not be used after the last one.
    EXPECT_EQ(persist->Release(), 3u);
    EXPECT_EQ(link->Release(), 2u);
    EXPECT_EQ(link->Release(), 1u);
    EXPECT_EQ(link->Release(), 0u);
}

}  // namespace
