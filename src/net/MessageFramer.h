#pragma once
// Cuts a byte stream into message pieces at every "$" byte. Bytes after the last "$" wait for the
// next read, so a message (or a multi-byte character) split across reads arrives whole.

#include <string>
#include <string_view>
#include <vector>

class MessageFramer {
  public:
    // The bytes a peer may send without a "$" before a receiver gives up on it; far above any message.
    static constexpr size_t kDefaultMaxPending = 64 * 1024;

    explicit MessageFramer(size_t maxPending = kDefaultMaxPending) : maxPending_(maxPending) {}

    // Appends the bytes and returns every piece completed by them, in order, without the "$".
    std::vector<std::string> push(std::string_view bytes);
    const std::string& pending() const { return tail_; }
    void clear() { tail_.clear(); }
    // True when the unfinished tail has grown past the limit: the peer is not speaking the protocol.
    bool overflowed() const { return tail_.size() > maxPending_; }

    // The piece a receiver parses: trimmed of surrounding white space; empty when it holds no ":".
    static std::string usable(const std::string& piece);

  private:
    std::string tail_;
    size_t maxPending_;
};
