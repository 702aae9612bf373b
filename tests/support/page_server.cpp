/*
 * Serves canned pages over HTTP from the worker threads of a GThreadedSocketService. The test's
 * thread changes the shared Site through Add, AddRedirect and SetMode, while the run handler reads
 * a request, builds its answer from the Site under the mutex and sends it with the mutex released.
 * The Site is held by shared_ptr from both the PageServer and the signal handler, so it lives
 * until the last of them lets go.
 */
#include "tests/support/page_server.h"

#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

struct PageServer::Site {
    struct Page {
        std::string body;
        std::string headers;
        std::string status = "200 OK";
    };

    // Lets go of the connections that kSilent kept open. No lock is needed, as the last owner is
    // the one destroying the Site.
    ~Site()
    {
        for (GSocketConnection* connection : held) g_object_unref(connection);
    }

    // Guards all the members below, which the test's thread and the serving threads both use.
    std::mutex mutex;
    std::map<std::string, Page> pages;
    Mode mode = Mode::kServe;
    int requests = 0;
    std::vector<GSocketConnection*> held;
};

namespace {

// The request line's path; the headers are read and dropped.
std::string ReadRequest(GSocketConnection* connection)
{
    GDataInputStream* in = g_data_input_stream_new(g_io_stream_get_input_stream(G_IO_STREAM(connection)));
    g_data_input_stream_set_newline_type(in, G_DATA_STREAM_NEWLINE_TYPE_CR_LF);
    // Without this, releasing the data stream would close the connection's input stream before the
    // answer is sent.
    g_filter_input_stream_set_close_base_stream(G_FILTER_INPUT_STREAM(in), FALSE);
    std::string path;
    if (char* request = g_data_input_stream_read_line(in, nullptr, nullptr, nullptr)) {
        // "GET /a?b=1 HTTP/1.1" splits into three parts and gives "/a?b=1", so a query is part of
        // the key that pages are looked up by. A missing or one-word request line gives an empty
        // path.
        gchar** parts = g_strsplit(request, " ", 3);
        if (g_strv_length(parts) >= 2) path = parts[1];
        g_strfreev(parts);
        g_free(request);
    }
    // Ends at the blank line that closes the headers, or when the client closes or fails and the
    // read gives null.
    while (char* header = g_data_input_stream_read_line(in, nullptr, nullptr, nullptr)) {
        const bool end = header[0] == 0;
        g_free(header);
        if (end) break;
    }
    g_object_unref(in);
    return path;
}

// What a server that fails inside says, as a careless one shows it.
constexpr char kServerError[] = "Fatal error: Uncaught PDOException in /var/www/Client/index.php:42";

std::string Response(const std::string& status, const std::string& headers, const std::string& body)
{
    // Pages are HTML unless their headers say otherwise.
    const bool typed = headers.find("Content-Type:") != std::string::npos;
    // Each line in headers must bring its own CRLF, because the next header follows directly.
    // Content-Length counts the bytes of the body, not its characters.
    return "HTTP/1.1 " + status + "\r\n" + (typed ? "" : "Content-Type: text/html; charset=utf-8\r\n") + headers +
           "Connection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Sends the head at once and the body a byte a second, until it is all sent or the reader has gone.
void SendSlowly(GOutputStream* out, const std::string& response)
{
    // The head ends with the first blank line; the 4 skips its two CRLFs, so the body starts right
    // after it.
    const size_t body = response.find("\r\n\r\n") + 4;
    if (!g_output_stream_write_all(out, response.data(), body, nullptr, nullptr, nullptr)) return;
    for (size_t at = body; at < response.size(); ++at) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        if (!g_output_stream_write_all(out, &response[at], 1, nullptr, nullptr, nullptr)) return;
    }
}

}  // namespace

PageServer::PageServer() : site_(std::make_shared<Site>())
{
    // At most eight handlers run at once. A kSlow answer occupies one of them for a second per
    // body byte, while kSilent gives its thread back at once.
    service_ = g_threaded_socket_service_new(8);
    GInetAddress* loopback = g_inet_address_new_loopback(G_SOCKET_FAMILY_IPV4);
    // Port 0 lets the system pick a free port, so test processes running side by side don't
    // collide; the bound address tells which one it was.
    GSocketAddress* address = g_inet_socket_address_new(loopback, 0);
    GSocketAddress* bound = nullptr;
    g_socket_listener_add_address(G_SOCKET_LISTENER(service_), address, G_SOCKET_TYPE_STREAM, G_SOCKET_PROTOCOL_TCP,
                                  nullptr, &bound, nullptr);
    port_ = bound ? g_inet_socket_address_get_port(G_INET_SOCKET_ADDRESS(bound)) : 0;
    for (gpointer object : {gpointer(bound), gpointer(address), gpointer(loopback)}) {
        if (object) g_object_unref(object);
    }
    auto serve = +[](GThreadedSocketService*, GSocketConnection* connection, GObject*, gpointer data) -> gboolean {
        Site& site = **static_cast<std::shared_ptr<Site>*>(data);
        const std::string path = ReadRequest(connection);
        std::string response;
        Mode mode;
        {
            // The answer is built as a string under the lock and sent after it is released, so a
            // slow reader never blocks SetMode or Requests, and a later change of mode doesn't
            // alter an answer already begun.
            std::lock_guard lock(site.mutex);
            ++site.requests;
            mode = site.mode;
            if (mode == Mode::kSilent) {
                // The extra reference keeps the connection open after the handler returns; it is
                // dropped when the Site is destroyed.
                site.held.push_back(G_SOCKET_CONNECTION(g_object_ref(connection)));
                return TRUE;
            }
            const auto page = site.pages.find(path);
            const bool found = page != site.pages.end();
            if (mode == Mode::kFailing) {
                response = Response("500 Internal Server Error", "Content-Type: text/plain\r\n", kServerError);
            } else if (mode == Mode::kServe || mode == Mode::kSlow) {
                response = Response(found ? page->second.status : "404 Not Found", found ? page->second.headers : "",
                                    found ? page->second.body : "not found");
            }
        }
        GOutputStream* out = g_io_stream_get_output_stream(G_IO_STREAM(connection));
        if (mode == Mode::kSlow) {
            SendSlowly(out, response);
        } else {
            // For kDrop the response is still empty, so nothing is written and the client only
            // sees the connection close.
            g_output_stream_write_all(out, response.data(), response.size(), nullptr, nullptr, nullptr);
        }
        g_io_stream_close(G_IO_STREAM(connection), nullptr, nullptr);
        return TRUE;
    };
    // The handler owns a shared_ptr of its own on the heap, and the closure's destroy notification
    // deletes it once the closure is no longer in use.
    g_signal_connect_data(
        service_, "run", G_CALLBACK(serve), new std::shared_ptr<Site>(site_),
        [](gpointer data, GClosure*) { delete static_cast<std::shared_ptr<Site>*>(data); }, GConnectFlags(0));
    g_socket_service_start(G_SOCKET_SERVICE(service_));
}

// Requests still being answered hold the service, and with it the site, until they are done.
PageServer::~PageServer()
{
    g_socket_service_stop(G_SOCKET_SERVICE(service_));
    g_socket_listener_close(G_SOCKET_LISTENER(service_));
    g_object_unref(service_);
}

void PageServer::Add(const std::string& path, const std::string& body, const std::string& headers)
{
    std::lock_guard lock(site_->mutex);
    // Replaces whatever the path had before, a redirect included; the status falls back to 200 OK.
    site_->pages[path] = {body, headers};
}

void PageServer::AddRedirect(const std::string& path, const std::string& location)
{
    std::lock_guard lock(site_->mutex);
    site_->pages[path] = {"", "Location: " + location + "\r\n", "302 Found"};
}

void PageServer::SetMode(Mode mode)
{
    std::lock_guard lock(site_->mutex);
    site_->mode = mode;
}

int PageServer::Requests() const
{
    std::lock_guard lock(site_->mutex);
    return site_->requests;
}

std::string PageServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}
