#pragma once
// The client socket the battle display talks through: the game's (MainClientSocket::Instance()),
// unless a test puts its own in place (one it makes and destroys, so that its threads end with it).

namespace net {
class MainClientSocket;
}

namespace client {

net::MainClientSocket& socket();
// Any socket, or none for the game's again; set while nothing of the display uses the socket.
void setSocketForTests(net::MainClientSocket* socket);

}  // namespace client
