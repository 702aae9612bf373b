// A web site for in-process tests: pages served over HTTP on loopback, on threads of its own, so that pages have
// an origin with cookies whatever the main loop is doing. It can also be down or never answer.
#pragma once

#include <gio/gio.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

class PageServer {
public:
    // How the server meets a request.
    enum class Mode {
        kServe,   // answers with the page, or 404
        kDrop,    // closes the connection without a word, as a site that is down
        kSilent,  // keeps the connection open and never answers
    };

    PageServer();
    ~PageServer();
    PageServer(const PageServer&) = delete;
    PageServer& operator=(const PageServer&) = delete;

    // Serves body at path with the given header lines (each ending in CRLF) besides the content type.
    void Add(const std::string& path, const std::string& body,
             const std::string& headers = "Cache-Control: no-store\r\n");
    void SetMode(Mode mode);
    // How many requests have come in so far.
    int Requests() const;

    std::string Url(const std::string& path) const;

private:
    struct Page {
        std::string body;
        std::string headers;
    };

    static gboolean Serve(GThreadedSocketService*, GSocketConnection* connection, GObject*, gpointer self);
    void Answer(GSocketConnection* connection, const std::string& path);

    GSocketService* service_ = nullptr;
    guint16 port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Page> pages_;
    Mode mode_ = Mode::kServe;
    int requests_ = 0;
    std::vector<GSocketConnection*> held_;
};
