/*
 * Runs the core's queued work as a source of GLib's default main context, beside one-shot timers;
 * rounds of the loop reach that work only once AttachCoreQueue has run.
 */
#include "platform/linux/main_loop.h"

#include <glib.h>

#include "platform/emulator/driver.h"

namespace {

// The -1 sets no deadline: work queued while the loop sleeps is noticed only when something wakes
// it, as WakeMainLoop does.
gboolean Prepare(GSource*, gint* timeout)
{
    *timeout = -1;
    return core::HasQueuedWork();
}

gboolean Check(GSource*) { return core::HasQueuedWork(); }

gboolean Dispatch(GSource*, GSourceFunc, gpointer)
{
    core::HandleQueuedWork();
    return G_SOURCE_CONTINUE;
}

GSourceFuncs g_queueFuncs = {Prepare, Check, Dispatch, nullptr, nullptr, nullptr};

struct Elapsed {
    void (*call)();
};

gboolean Fire(gpointer data)
{
    static_cast<Elapsed*>(data)->call();
    return G_SOURCE_REMOVE;
}

}  // namespace

void AttachCoreQueue()
{
    GSource* queue = g_source_new(&g_queueFuncs, sizeof(GSource));
    // A modal dialog opened by a message handler runs its loop inside this source's dispatch: it must go on
    // dispatching there.
    g_source_set_can_recurse(queue, TRUE);
    g_source_attach(queue, nullptr);
}

bool RunMainLoopOnce(bool mayWait) { return g_main_context_iteration(nullptr, mayWait); }

void WakeMainLoop() { g_main_context_wakeup(nullptr); }

unsigned StartMainLoopTimer(unsigned milliseconds, void (*elapsed)())
{
    // GLib calls the deleter both after firing and on an early stop, so Fire must not free its
    // data.
    return g_timeout_add_full(G_PRIORITY_DEFAULT, milliseconds, Fire, new Elapsed{elapsed},
                              [](gpointer data) { delete static_cast<Elapsed*>(data); });
}

// Only for a timer still pending: firing already removes the source.
void StopMainLoopTimer(unsigned timer) { g_source_remove(timer); }
