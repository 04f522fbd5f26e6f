/*
 * Tells whether a network connection is up, by asking the installed probe if there is one, else by
 * walking the machine's interfaces until one has a usable address.
 */
#include "platform/network.h"

#include <QNetworkInterface>

namespace platform {

namespace {
NetworkProbe& Probe() {
    static NetworkProbe probe;
    return probe;
}
}  // namespace

void SetNetworkProbe(NetworkProbe probe) {
    Probe() = std::move(probe);
}

bool IsNetworkAlive() {
    // An empty std::function tests false, so installing one brings the interface walk back.
    if (Probe()) return Probe()();
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& iface : interfaces) {
        const auto flags = iface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const auto entries = iface.addressEntries();
        for (const QNetworkAddressEntry& entry : entries) {
            const QHostAddress ip = entry.ip();
            // An IPv6 link-local address comes with every interface that is up,
            // network or not, so it proves nothing.
            if (ip.isNull() || ip.isLoopback() ||
                (ip.isLinkLocal() && ip.protocol() == QAbstractSocket::IPv6Protocol))
                continue;
            // The first address left settles it; an IPv4 link-local one counts too, since only the
            // IPv6 kind is skipped.
            return true;
        }
    }
    return false;
}

}  // namespace platform
