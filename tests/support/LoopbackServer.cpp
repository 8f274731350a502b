/*
 * Serves HTTP on the loopback address from a thread of its own, one connection at a time. Serve
 * reads a request, records it and replies with the response that Answer last set. The mutex guards
 * the response and the recorded requests, which the server's thread shares with its callers.
 */
#include "support/LoopbackServer.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qh {
namespace {

bool IsWhole(const std::string& request) {
    constexpr std::string_view kEndOfHead = "\r\n\r\n";
    constexpr std::string_view kLengthHeader = "Content-Length: ";
    const size_t head = request.find(kEndOfHead);
    if (head == std::string::npos) {
        return false;
    }
    const size_t header = request.find(kLengthHeader);
    // A missing header gives npos, which is not below head, so the length is 0. With the head's
    // end at 60 and a length of 5, the request is whole at 69 bytes.
    const size_t length = header < head ? std::stoul(request.substr(header + kLengthHeader.size())) : 0;
    return request.size() >= head + kEndOfHead.size() + length;
}

std::string Receive(int connection) {
    std::string request;
    std::array<char, 4096> piece{};
    while (!IsWhole(request)) {
        const ssize_t count = recv(connection, piece.data(), piece.size(), 0);
        // The client has closed the connection or the read failed; what has come so far is
        // returned.
        if (count <= 0) {
            break;
        }
        request.append(piece.data(), count);
    }
    return request;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof(address);
    // The port is still zero, so bind picks a free one and getsockname tells which.
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0) {
        throw std::runtime_error("Cannot listen on the loopback address");
    }
    port = ntohs(address.sin_port);
    thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
    // On Linux this makes the waiting accept fail, which ends Serve. The descriptor is closed only
    // after the join, when the thread no longer uses it.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

void LoopbackServer::Answer(int status, const std::string& body, const std::string& extraHeaders) {
    const std::lock_guard lock(mutex);
    // Each extra header must bring its own line break, since the blank line that ends the head
    // follows directly.
    response = fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status,
                           body.size(), extraHeaders, body);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::lock_guard lock(mutex);
    return requests;
}

void LoopbackServer::Serve() {
    for (int connection = 0; (connection = accept(listener, nullptr, nullptr)) >= 0; close(connection)) {
        std::string request = Receive(connection);
        const std::lock_guard lock(mutex);
        // Recorded before the reply goes out, so a client that has its answer finds its request in
        // Requests.
        requests.push_back(std::move(request));
        send(connection, response.data(), response.size(), MSG_NOSIGNAL);
    }
}

}  // namespace qh
