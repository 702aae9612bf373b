// Every header of the class library, compiled against the real Windows headers.
#include "platform/afx/app.h"
#include "platform/afx/button.h"
#include "platform/afx/dialog.h"
#include "platform/afx/hotkey_ctrl.h"
#include "platform/afx/occ.h"
#include "platform/afx/static.h"
#include "platform/afx/wnd.h"
