// A web site for in-process tests: pages served over HTTP on loopback, on threads of its own, so that pages have
// an origin with cookies whatever the main loop is doing. It can also be down or never answer.
#pragma once

#include <gio/gio.h>

#include <memory>
#include <string>

class PageServer {
public:
    // How the server meets a request.
    enum class Mode {
        kServe,    // answers with the page, or 404
        kDrop,     // closes the connection without a word, as a site that is down
        kSilent,   // keeps the connection open and never answers
        kFailing,  // answers every request with 500 and the server's own error text
        kSlow,     // answers with the page's headers at once, then its body one byte a second
    };

    PageServer();
    ~PageServer();
    PageServer(const PageServer&) = delete;
    PageServer& operator=(const PageServer&) = delete;

    // Serves body at path with the given header lines (each ending in CRLF); the content type is HTML unless they
    // give one.
    void Add(const std::string& path, const std::string& body,
             const std::string& headers = "Cache-Control: no-store\r\n");
    // Answers path with a redirect (302) to location.
    void AddRedirect(const std::string& path, const std::string& location);
    void SetMode(Mode mode);
    // How many requests have come in, whatever the answer.
    int Requests() const;

    std::string Url(const std::string& path) const;

private:
    // What the serving threads share; a request still being answered keeps it after the server is gone.
    struct Site;

    std::shared_ptr<Site> site_;
    GSocketService* service_ = nullptr;
    guint16 port_ = 0;
};
