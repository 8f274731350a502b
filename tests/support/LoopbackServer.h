#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qh {

/// A web server on this machine that gives every request the same answer.
class LoopbackServer {
public:
    LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    /// "http://127.0.0.1:port" and then `path`.
    std::string Url(const std::string& path) const;
    /// `extraHeaders` are whole lines.
    void Answer(int status, const std::string& body, const std::string& extraHeaders = "");
    /// Each with its head and its body.
    std::vector<std::string> Requests() const;

private:
    void Serve();

    int listener = -1;
    int port = 0;
    mutable std::mutex mutex;
    std::string response;
    std::vector<std::string> requests;
    std::thread thread;
};

}  // namespace qh
