// window.external as pages see it through the client's real browser host: every document that reaches for it
// holds one reference to the application's external object until the document goes, and each read is answered
// by the object the host hands out, in the client's process.
#include <gtest/gtest.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/rovid_uzav_evorad_app.h"
#include "browser/custom_control_site.h"
#include "browser/web_explorer.h"
#include "platform/ours/text.h"
#include "platform/ours/variant.h"
#include "platform/strings.h"
#include "res/resource_ids.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/page_server.h"
#include "tests/support/web_page.h"

namespace {

PageServer& Server()
{
    static PageServer server;
    return server;
}

CRovidUzavEvoradApp& App() { return *static_cast<CRovidUzavEvoradApp*>(AfxGetApp()); }

// The login host's template with its browser control bound, hosted by whatever site manager the client installed.
class PageDialog : public CDialog {
public:
    PageDialog() : CDialog(IDD_LOGIN_HOST) {}

    ::testing::AssertionResult Open(const std::string& path)
    {
        if (!Create(m_templateId)) return ::testing::AssertionFailure() << "no dialog";
        ShowWindow(SW_SHOW);
        const std::string address = Server().Url(path);
        const WString wide(address.begin(), address.end());
        m_browser.Navigate(wide.c_str(), nullptr, nullptr, nullptr, nullptr);
        return WaitForPage(View(), path.substr(1, path.find('.') - 1).c_str());
    }
    WebKitWebView* View() const { return BrowserView(m_browser.m_hWnd); }

    CWebExplorer m_browser;

protected:
    void DoDataExchange() override { DDX_Control(*this, IDC_BROWSER, m_browser); }
};

class ExternalBridge : public ::testing::Test {
protected:
    void SetUp() override
    {
        Server().Add("/top.html", "<!doctype html><title>top</title><iframe id=inner src=sub.html></iframe>");
        Server().Add("/sub.html", "<!doctype html><title>sub</title>sub");
        Server().Add("/other.html", "<!doctype html><title>other</title>other");
    }

    // References to the application's external object handed out and not yet given back.
    static LONG References()
    {
        App().m_pExternal->AddRef();
        return static_cast<LONG>(App().m_pExternal->Release());
    }
};

// Each step, and the references held once it has had its effect: every document that read window.external holds
// one, and gives it back when it goes, however it goes.
TEST_F(ExternalBridge, EachDocumentHoldsOneReferenceUntilItGoes)
{
    const LONG base = References();
    auto dialog = std::make_unique<PageDialog>();
    ASSERT_TRUE(dialog->Open("/top.html"));
    WebKitWebView* view = dialog->View();
    int loads = 0;
    g_signal_connect(view, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, int* count) {
                         *count += event == WEBKIT_LOAD_FINISHED;
                     }),
                     &loads);
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"page and frame loaded", [] {}},
        {"page reads", [&] { RunScript(view, "return window.external.xxyyzz"); }},
        {"page reads again", [&] { RunScript(view, "return window.external.xxy"); }},
        {"frame reads", [&] { RunScript(view, "return frames[0].external.xxyyzz"); }},
        {"frame removed", [&] { RunScript(view, "document.getElementById('inner').remove()"); }},
        {"page navigates",
         [&] {
             dialog->m_browser.Navigate(TEXT("about:blank"), nullptr, nullptr, nullptr, nullptr);
             ASSERT_TRUE(PumpUntil([&] { return loads == 1; }, kPageTimeout));
         }},
        {"new page reads", [&] { RunScript(view, "return String(window.external.xxyyzz)"); }},
        {"web process ends, the page is loaded again",
         [&] {
             webkit_web_view_terminate_web_process(view);
             ASSERT_TRUE(PumpUntil([&] { return loads == 2; }, kPageTimeout));
         }},
        {"reloaded page reads", [&] { RunScript(view, "return window.external.xxyyzz"); }},
        {"window destroyed",
         [&] {
             dialog->DestroyWindow();
             dialog.reset();
         }},
    };
    const std::vector<LONG> expected = {0, 1, 1, 2, 1, 0, 1, 0, 1, 0};
    std::vector<LONG> held;
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].first);
        steps[i].second();
        PumpUntil([&] { return References() - base == expected[i]; });
        held.push_back(References() - base);
    }
    EXPECT_EQ(held, expected);
}

// An external object of another kind: a counter of its own reads, a number, and a member with no value.
class Counter final : public IDispatch {
public:
    HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override
    {
        const WString name = names[0];
        *ids = name == TEXT("reads") ? 1 : name == TEXT("number") ? 2 : name == TEXT("nothing") ? 3 : DISPID_UNKNOWN;
        return *ids == DISPID_UNKNOWN ? DISP_E_UNKNOWNNAME : S_OK;
    }
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override
    {
        VariantInit(result);
        if (id == 1) {
            *result = BstrVariant(TEXT("read ") + WString(1, TEXT('0') + ++reads_) + TEXT(" 读"));
        } else if (id == 2) {
            result->vt = VT_I4;
            result->lVal = 7;
        }
        return S_OK;
    }

private:
    int reads_ = 0;
};

Counter g_counter;

// Every read goes to the object the host hands out, as it answers then: nothing is kept in the page. Only text
// reaches the page; a number, a member without a value and an unknown name read as undefined.
TEST_F(ExternalBridge, EveryReadIsAnsweredByTheHostsObject)
{
    COccManager* previous = AfxGetOccManager();
    // The client's host, handing out the counter instead of the application's object.
    CCustomOccManager manager;
    manager.m_pExternal = &g_counter;
    AfxEnableControlContainer(&manager);
    PageDialog dialog;
    ASSERT_TRUE(dialog.Open("/top.html"));
    EXPECT_EQ(RunScript(dialog.View(),
                        "const e = window.external; return [e.reads, frames[0].external.reads, e.reads, e.number,"
                        "e.nothing, e.unknown].map(v => v === undefined ? 'undefined' : v)"),
              R"(["read 1 读","read 2 读","read 3 读","undefined","undefined","undefined"])");
    dialog.DestroyWindow();
    AfxEnableControlContainer(previous);
}

}  // namespace
