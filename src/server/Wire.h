#pragma once
// Reading numbers and lists out of received messages. A missing or malformed number is an error,
// which the match's dispatch logs; the request then has no effect.

#include <stdexcept>
#include <string>
#include <vector>

#include "net/Message.h"

namespace server::wire {

class MalformedRequest : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// A decimal integer (an optional "-" and digits only, within int range).
int parseInt(const std::string& text);
int intOf(const Message& m, const std::string& key);
inline std::vector<std::string> split(const std::string& text, char sep) {
    return Message::split(text, sep);
}
std::string join(const std::vector<std::string>& parts, char sep);
inline const char* boolText(bool b) {
    return b ? "True" : "False";
}
// A real number as the logs write it (shortest decimal form, e.g. "0.5", "3").
std::string decimalReal(float f);
// A message of that identity whose first entry is "type".
Message typed(const std::string& identity, const std::string& type);

}  // namespace server::wire
