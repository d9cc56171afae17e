/*
 * Buffers incoming bytes in tail_ and hands out the pieces that a '$' has closed.
 */
#include "net/MessageFramer.h"

#include "core/Trim.h"

std::vector<std::string> MessageFramer::push(std::string_view bytes) {
    std::vector<std::string> pieces;
    tail_.append(bytes);
    size_t start = 0;
    while (true) {
        size_t at = tail_.find('$', start);
        if (at == std::string::npos) break;
        pieces.push_back(tail_.substr(start, at - start));
        start = at + 1;
    }
    // After "ab$cd" start is 3 and "cd" stays; without a '$' nothing is erased.
    tail_.erase(0, start);
    return pieces;
}

std::string MessageFramer::usable(const std::string& piece) {
    if (piece.find(':') == std::string::npos) return {};
    return trimmed(piece);
}
