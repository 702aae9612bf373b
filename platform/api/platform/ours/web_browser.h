// Ours, not the Windows API: how the class library and the client name the web browser control and read its
// events' arguments. The real headers name neither the control's template class nor Navigate's dispatch id.
#pragma once

#include "platform/com.h"

// The control's class id, as dialog templates name it for the control's class.
inline constexpr WCHAR kWebBrowserClassId[] = TEXT("{8856F961-340A-11D0-A96B-00C04FD705A2}");

// IWebBrowser2::Navigate's dispatch id.
constexpr DISPID DISPID_NAVIGATE = 104;

// The arguments of BeforeNavigate2, as the event carries them.
struct BeforeNavigate2Args {
    IDispatch* browser;
    VARIANT* url;
    VARIANT* flags;
    VARIANT* targetFrameName;
    VARIANT* postData;
    VARIANT* headers;
    VARIANT_BOOL* cancel;
};
BeforeNavigate2Args UnpackBeforeNavigate2(DISPPARAMS* params);

// The arguments of DocumentComplete: the browser and the address of the document that has loaded.
struct DocumentCompleteArgs {
    IDispatch* browser;
    VARIANT* url;
};
DocumentCompleteArgs UnpackDocumentComplete(DISPPARAMS* params);

// The arguments of NavigateError: the browser, the address and frame that could not be loaded, the status (an
// HTTP status or an error code) and Cancel, which keeps the browser from showing its own error page.
struct NavigateErrorArgs {
    IDispatch* browser;
    VARIANT* url;
    VARIANT* targetFrameName;
    VARIANT* statusCode;
    VARIANT_BOOL* cancel;
};
NavigateErrorArgs UnpackNavigateError(DISPPARAMS* params);

// The arguments of NewWindow3: the browser's new window to be (never given here), Cancel, the NWMF flags, the
// address of the page that asks and the address the window would open.
struct NewWindow3Args {
    VARIANT* newBrowser;
    VARIANT_BOOL* cancel;
    DWORD flags;
    VARIANT* context;
    VARIANT* url;
};
NewWindow3Args UnpackNewWindow3(DISPPARAMS* params);
