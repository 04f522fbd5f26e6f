#pragma once
#include <functional>

namespace platform {

// Whether any network connection is up: a non-loopback interface that is up
// and running with an address.
bool IsNetworkAlive();

// While installed, the probe answers IsNetworkAlive instead of the machine's
// interfaces (tests); an empty function removes it.
using NetworkProbe = std::function<bool()>;
void SetNetworkProbe(NetworkProbe probe);

}  // namespace platform
