// The wrapper window through which the client drives a hosted web browser control.
#pragma once

#include "platform/afx/occ.h"

class CWebExplorer : public CWnd {
public:
    // Loads an address; the four variants may be null. A wrapper bound to no control does nothing.
    void Navigate(LPCWSTR url, VARIANT* flags, VARIANT* targetFrameName, VARIANT* postData, VARIANT* headers);
    // Reloads the page shown now, whatever address it has reached.
    void Refresh();
};
