// Names looked up on the external object and what each must map to. The object's own tests run the whole
// table; page-script tests can run the single-name cases through window.external, where an id of 12345
// means the name reads "Wibble" and DISPID_UNKNOWN means it reads undefined.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/com.h"

struct ExternalNameCase {
    const char* label;
    std::vector<std::u16string> names;
    std::vector<DISPID> ids;
    HRESULT result;
};

inline std::span<const ExternalNameCase> ExternalNameCases()
{
    static const std::vector<ExternalNameCase> cases = {
        {"full name", {u"xxyyzz"}, {12345}, S_OK},
        {"first three characters", {u"xxy"}, {12345}, S_OK},
        {"first three then others", {u"xxyabc"}, {12345}, S_OK},
        {"upper case", {u"XXYYZZ"}, {DISPID_UNKNOWN}, DISP_E_UNKNOWNNAME},
        {"too short", {u"xx"}, {DISPID_UNKNOWN}, DISP_E_UNKNOWNNAME},
        {"empty", {u""}, {DISPID_UNKNOWN}, DISP_E_UNKNOWNNAME},
        {"full width", {u"\uFF58\uFF58\uFF59"}, {12345}, S_OK},
        {"mixed width", {u"x\uFF58y"}, {12345}, S_OK},
        {"full-width upper case", {u"\uFF38\uFF38\uFF39"}, {DISPID_UNKNOWN}, DISP_E_UNKNOWNNAME},
        {"known then unknown", {u"xxyyzz", u"wibble"}, {12345, DISPID_UNKNOWN}, DISP_E_UNKNOWNNAME},
        {"unknown then known", {u"wibble", u"xxy"}, {DISPID_UNKNOWN, 12345}, DISP_E_UNKNOWNNAME},
        {"no names", {}, {}, S_OK},
    };
    return cases;
}
