// A view's end of the channel one of its pages opens: the page's documents reach for window.external, read its
// members and go, and the view answers from the object its host hands out, holding one reference per document.
#pragma once

#include <glib.h>

#include <functional>
#include <unordered_map>

#include "platform/com.h"

class ExternalChannel {
public:
    // Serves the socket it takes; askHost asks the view's host for its external object (a new reference, or null).
    ExternalChannel(int fd, std::function<IDispatch*()> askHost);
    // Gives back every reference still held.
    ~ExternalChannel();
    ExternalChannel(const ExternalChannel&) = delete;
    ExternalChannel& operator=(const ExternalChannel&) = delete;

    // The page has gone: its process ended or it closed its end.
    bool Closed() const { return fd_ < 0; }

private:
    static gboolean OnReadable(gint fd, GIOCondition condition, gpointer self);
    void Serve(GVariant* call);
    void Close();

    int fd_;
    guint source_ = 0;
    std::function<IDispatch*()> askHost_;
    // The host's object as each document holds it.
    std::unordered_map<guint64, IDispatch*> externals_;
};
