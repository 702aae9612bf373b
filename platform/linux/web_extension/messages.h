// Messages between a browser view and the web process extension that serves its pages.
#pragma once

#include <glib.h>

// From a page to its view, once, before any of its scripts runs: the view's end of a socket over which the page's
// frames ask for window.external and read its members (see below).
inline constexpr char kExternalChannelMessage[] = "orvel.external-channel";

// What a page's frame says on the channel, as a GVariant "(yts)": the call, the frame's document, a member's name.
enum class ExternalCall : guint8 {
    // The document's script reached for window.external for the first time: the host hands out a reference.
    kRequest = 1,
    // The document reads a member; the view answers with a "(ms)": the member's text, or nothing.
    kRead = 2,
    // The document has gone: the view gives back the reference the host handed out for it.
    kGone = 3,
};
inline constexpr char kExternalCallType[] = "(yts)";
inline constexpr char kExternalAnswerType[] = "(ms)";

// The longest start of a member's name that leaves the page: a page may build names of any length, and no object
// tells names apart that far in.
inline constexpr int kLongestMemberName = 1024;
