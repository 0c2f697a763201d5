#pragma once
// The socket work of the tests' raw servers: a listener on 127.0.0.1 and writing all of a text.

#include <string_view>

namespace quorva::testing {

// A listening socket on 127.0.0.1 at a port the system picks (into port); throws when it cannot.
int ListenOnLoopback(int& port);

// Sends all of bytes to fd; false when the peer has gone.
bool SendAll(int fd, std::string_view bytes);

}  // namespace quorva::testing
