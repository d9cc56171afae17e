#pragma once
// The byte connection behind a person's player. The game uses a TCP socket; tests use memory.

#include <string>
#include <string_view>

namespace server {

class Transport {
  public:
    enum class ReadResult { Data, TimedOut, Closed };
    enum class WriteResult {
        Ok,       // every byte written (partial writes are continued by the transport)
        Error,    // the write failed; the message is lost
        Stalled,  // the peer stopped reading for longer than the transport's send time-out
        Closed,   // the transport is already closed
    };

    virtual ~Transport() = default;
    virtual WriteResult write(std::string_view bytes) = 0;
    // Waits up to the receive time-out for bytes and appends them to out.
    virtual ReadResult read(std::string& out) = 0;
    virtual void setReceiveTimeoutMs(int ms) = 0;
    // Ends the connection; a blocked read or write returns.
    virtual void close() = 0;
    // False when bytes are fed to the player directly (HumanPlayer::onBytes) instead of by a read loop.
    virtual bool hasReader() const { return true; }
};

}  // namespace server
