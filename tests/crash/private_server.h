#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace stock {

/// A PostgreSQL server of the test's own, made for it in a folder of its own and reached on a unix socket there. The
/// test stops it and starts it again as an administrator would. It runs as the test's child, and ends with it.
class PrivateServer {
public:
    PrivateServer();
    PrivateServer(const PrivateServer&) = delete;
    PrivateServer& operator=(const PrivateServer&) = delete;
    ~PrivateServer();

    /// Of a database on it.
    std::string address(std::string_view database) const;

    /// A fast shutdown: each session is ended, its transaction rolled back, and the server is gone when it returns.
    void stop();
    /// Returns once the server takes connections.
    void start();

private:
    std::string folder_;
    pid_t server_ = 0;
};

}  // namespace stock
