// Names looked up on the external object and what each must map to. The object's own tests run the whole
// table; page-script tests can run the single-name cases through window.external, where an id of 12345
// means the name reads "Wibble" and DISPID_UNKNOWN means it reads undefined.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/com.h"
#include "platform/ours/text.h"

struct ExternalNameCase {
    const char* label;
    std::vector<WString> names;
    std::vector<DISPID> ids;
    HRESULT result;
};

inline std::span<const ExternalNameCase> ExternalNameCases()
{
    static const std::vector<ExternalNameCase> cases = {
        {"full name", {TEXT("xxyyzz")}, {12345}, S_OK},
        {"first three characters", {TEXT("xxy")}, {12345}, S_OK},
        {"first three then others", {TEXT("xxyabc")}, {12345}, S_OK},
        {"upper case", {TEXT("XXYYZZ")}, {DISPID_UNKNOWN}, DISP_E_UNKNOWNNAME},
        {"too short", {TEXT("xx")}, {DISPID_UNKNOWN}, DISP_E_UNKNOWNNAME},
        {"empty", {TEXT("")}, {DISPID_UNKNOWN}, DISP_E_UNKNOWNNAME},
        {"full width", {TEXT("\uFF58\uFF58\uFF59")}, {12345}, S_OK},
        {"mixed width", {TEXT("x\uFF58y")}, {12345}, S_OK},
        {"full-width upper case", {TEXT("\uFF38\uFF38\uFF39")}, {DISPID_UNKNOWN}, DISP_E_UNKNOWNNAME},
        {"known then unknown", {TEXT("xxyyzz"), TEXT("wibble")}, {12345, DISPID_UNKNOWN}, DISP_E_UNKNOWNNAME},
        {"unknown then known", {TEXT("wibble"), TEXT("xxy")}, {DISPID_UNKNOWN, 12345}, DISP_E_UNKNOWNNAME},
        {"no names", {}, {}, S_OK},
    };
    return cases;
}
