#pragma once
// The options of `quorvane`: a table of options, each with its help line and what it does, so a new
// option is one more row.

#include <functional>
#include <string>
#include <vector>

namespace app {

struct Option {
    std::string name;   // "--frames"
    std::string value;  // the value's name in the help ("N"), empty for a flag
    std::string help;
    std::function<bool(const std::string& value)> apply;  // false: the value is refused
};

class CommandLine {
  public:
    void add(Option o) { options_.push_back(std::move(o)); }
    // Applies the arguments in order; answers false with a message in *error on an unknown option,
    // a missing value or a refused one.
    bool parse(int argc, const char* const* argv, std::string* error) const;
    std::string usage(const std::string& program) const;

  private:
    std::vector<Option> options_;
};

}  // namespace app
