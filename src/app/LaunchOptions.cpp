/*
 * Fills a command line with rows whose actions write straight into the process-wide launch
 * settings and server defaults, so parsing must come before the code that reads those.
 */
#include "app/LaunchOptions.h"

#include "app/LaunchSettings.h"
#include "core/Decimal.h"
#include "server/host/ServerSettings.h"

namespace app {

bool intOption(const std::string& s, int lo, int hi, int& out) {
    auto v = parseDecimal(s, lo, hi);
    // Written only on success: `--lan-port 70000` lies outside 0 to 65535, so the option is
    // refused and the port keeps its former value.
    if (v) out = *v;
    return v.has_value();
}

void addLaunchOptions(CommandLine& cl) {
    cl.add({"--data-dir", "DIR", "the writable data folder (default $XDG_DATA_HOME/quorvane)",
            [](const std::string& v) {
                launchSettings().dataDir = v;
                return !v.empty();
            }});
    cl.add({"--single-port", "N", "the single-player server's loopback port (default 25567; 0: a free port)",
            [](const std::string& v) {
                return intOption(v, 0, 65535, net::serverDefaults().singlePlayerPort);
            }});
    cl.add({"--lan-port", "N", "the local-network host's port (default 25566; 0: a free port)",
            [](const std::string& v) {
                return intOption(v, 0, 65535, net::serverDefaults().localNetworkPort);
            }});
}

}  // namespace app
