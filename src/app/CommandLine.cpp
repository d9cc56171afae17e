/*
 * Walks the arguments once from left to right and runs each matching option's action at once, so
 * options ahead of a failing one have already taken effect.
 */
#include "app/CommandLine.h"

namespace app {

bool CommandLine::parse(int argc, const char* const* argv, std::string* error) const {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        const Option* found = nullptr;
        // The search does not stop at a match: of two rows with the same name, the later one wins.
        for (auto& o : options_)
            if (o.name == arg) found = &o;
        if (!found) {
            *error = "unknown option " + arg;
            return false;
        }
        std::string value;
        if (!found->value.empty()) {
            if (i + 1 >= argc) {
                *error = arg + " needs " + found->value;
                return false;
            }
            // Taken as it stands: `--data-dir --lan-port` names a folder `--lan-port`.
            value = argv[++i];
        }
        if (!found->apply(value)) {
            *error = "bad value for " + arg + ": " + value;
            return false;
        }
    }
    return true;
}

std::string CommandLine::usage(const std::string& program) const {
    std::string out = "usage: " + program + " [options]\n";
    for (auto& o : options_) {
        std::string left = "  " + o.name + (o.value.empty() ? "" : " " + o.value);
        if (left.size() < 26) left.resize(26, ' ');
        out += left + " " + o.help + "\n";
    }
    return out;
}

}  // namespace app
