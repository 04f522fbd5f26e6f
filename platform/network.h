#pragma once

namespace platform {

// Whether any network connection is up: a non-loopback interface that is up
// and running with an address.
bool IsNetworkAlive();

}  // namespace platform
