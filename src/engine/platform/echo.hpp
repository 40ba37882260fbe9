// The round trip to a host, measured without special rights.
#pragma once

#include <optional>
#include <string>

namespace engine {

/// The milliseconds of an ICMP echo or, where the system keeps those from ordinary users, of a TCP
/// handshake. Nothing if the host stays silent. It blocks, for a few seconds at most.
std::optional<int> measureEcho(const std::string& host);

}  // namespace engine
