#pragma once
// Text that came from a peer, made fit for one log line: a peer may send any bytes, so control
// characters, backslashes and bytes that are not UTF-8 are escaped ("\n", "\r", "\t", "\\", "\xNN")
// and the text is cut to a bounded length (the cut says how many bytes the whole text had). Valid
// UTF-8 (Chinese card names) passes as it is, so legitimate traffic reads the same.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace net {

// Longer than any message a same-version client sends (a deck of 24 names).
constexpr size_t kPeerTextMax = 1024;

inline std::string peerText(std::string_view text, size_t max = kPeerTextMax) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    size_t i = 0;
    while (i < text.size() && out.size() < max) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The length of a well-formed UTF-8 sequence starting here, or 0.
        size_t len = c < 0x80                   ? 1
                     : (c >= 0xc2 && c <= 0xdf) ? 2
                     : (c >= 0xe0 && c <= 0xef) ? 3
                     : (c >= 0xf0 && c <= 0xf4) ? 4
                                                : 0;
        if (len > 1) {
            if (i + len > text.size()) len = 0;
            for (size_t k = 1; k < len; ++k)
                if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) len = 0;
            if (len == 3 && ((c == 0xe0 && static_cast<unsigned char>(text[i + 1]) < 0xa0) ||
                             (c == 0xed && static_cast<unsigned char>(text[i + 1]) >= 0xa0)))
                len = 0;  // overlong, or a surrogate
            if (len == 4 && ((c == 0xf0 && static_cast<unsigned char>(text[i + 1]) < 0x90) ||
                             (c == 0xf4 && static_cast<unsigned char>(text[i + 1]) >= 0x90)))
                len = 0;  // overlong, or beyond U+10FFFF
        }
        if (len > 1) {
            out.append(text.substr(i, len));
            i += len;
            continue;
        }
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c >= 0x7f) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xf];
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

// Lines of one kind from one peer (its malformed requests, its refused connections): the first
// kRepeatShown are logged as they come, then only a count at every power of ten, so a peer that
// repeats itself grows the log by a bounded amount. n counts from 1.
constexpr unsigned long kRepeatShown = 5;

inline bool isPowerOfTen(unsigned long n) {
    while (n >= 10 && n % 10 == 0) n /= 10;
    return n == 1;
}

// What to log for the n-th line: the line itself, a count ("<what>: n so far"), or nothing.
inline std::optional<std::string> repeated(unsigned long n, const std::string& line,
                                           const std::string& what) {
    if (n <= kRepeatShown) return line;
    if (isPowerOfTen(n))
        return what + ": " + std::to_string(n) + " so far (only the first " + std::to_string(kRepeatShown) +
               " are logged)";
    return std::nullopt;
}

// The closing count once the peer is gone, when some of its lines were not shown.
inline std::optional<std::string> repeatedTotal(unsigned long n, const std::string& what) {
    if (n <= kRepeatShown) return std::nullopt;
    return what + ": " + std::to_string(n) + " in all";
}

}  // namespace net
