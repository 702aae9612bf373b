#include "tests/support/page_server.h"

namespace {

// The request line's path; the headers are read and dropped.
std::string ReadRequest(GSocketConnection* connection)
{
    GDataInputStream* in = g_data_input_stream_new(g_io_stream_get_input_stream(G_IO_STREAM(connection)));
    g_data_input_stream_set_newline_type(in, G_DATA_STREAM_NEWLINE_TYPE_CR_LF);
    g_filter_input_stream_set_close_base_stream(G_FILTER_INPUT_STREAM(in), FALSE);
    std::string path;
    if (char* request = g_data_input_stream_read_line(in, nullptr, nullptr, nullptr)) {
        gchar** parts = g_strsplit(request, " ", 3);
        if (g_strv_length(parts) >= 2) path = parts[1];
        g_strfreev(parts);
        g_free(request);
    }
    while (char* header = g_data_input_stream_read_line(in, nullptr, nullptr, nullptr)) {
        const bool end = header[0] == 0;
        g_free(header);
        if (end) break;
    }
    g_object_unref(in);
    return path;
}

}  // namespace

PageServer::PageServer()
{
    service_ = g_threaded_socket_service_new(8);
    GInetAddress* loopback = g_inet_address_new_loopback(G_SOCKET_FAMILY_IPV4);
    GSocketAddress* address = g_inet_socket_address_new(loopback, 0);
    GSocketAddress* bound = nullptr;
    g_socket_listener_add_address(G_SOCKET_LISTENER(service_), address, G_SOCKET_TYPE_STREAM, G_SOCKET_PROTOCOL_TCP,
                                  nullptr, &bound, nullptr);
    port_ = bound ? g_inet_socket_address_get_port(G_INET_SOCKET_ADDRESS(bound)) : 0;
    for (gpointer object : {gpointer(bound), gpointer(address), gpointer(loopback)}) {
        if (object) g_object_unref(object);
    }
    g_signal_connect(service_, "run", G_CALLBACK(Serve), this);
    g_socket_service_start(G_SOCKET_SERVICE(service_));
}

PageServer::~PageServer()
{
    g_socket_service_stop(G_SOCKET_SERVICE(service_));
    g_socket_listener_close(G_SOCKET_LISTENER(service_));
    g_object_unref(service_);
    for (GSocketConnection* connection : held_) g_object_unref(connection);
}

void PageServer::Add(const std::string& path, const std::string& body, const std::string& headers)
{
    std::lock_guard lock(mutex_);
    pages_[path] = {body, headers};
}

void PageServer::SetMode(Mode mode)
{
    std::lock_guard lock(mutex_);
    mode_ = mode;
}

int PageServer::Requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

std::string PageServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

gboolean PageServer::Serve(GThreadedSocketService*, GSocketConnection* connection, GObject*, gpointer self)
{
    static_cast<PageServer*>(self)->Answer(connection, ReadRequest(connection));
    return TRUE;
}

void PageServer::Answer(GSocketConnection* connection, const std::string& path)
{
    std::string response;
    {
        std::lock_guard lock(mutex_);
        ++requests_;
        if (mode_ == Mode::kSilent) {
            held_.push_back(G_SOCKET_CONNECTION(g_object_ref(connection)));
            return;
        }
        const auto page = pages_.find(path);
        if (mode_ == Mode::kServe) {
            const std::string body = page == pages_.end() ? "not found" : page->second.body;
            response = std::string(page == pages_.end() ? "HTTP/1.1 404 Not Found" : "HTTP/1.1 200 OK") +
                       "\r\nContent-Type: text/html; charset=utf-8\r\n" +
                       (page == pages_.end() ? std::string() : page->second.headers) +
                       "Connection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        }
    }
    g_output_stream_write_all(g_io_stream_get_output_stream(G_IO_STREAM(connection)), response.data(), response.size(),
                              nullptr, nullptr, nullptr);
    g_io_stream_close(G_IO_STREAM(connection), nullptr, nullptr);
}
