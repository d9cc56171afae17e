// The batching uploader: ten messages wait, the eleventh sends all eleven over one connection that
// ends with the close message; without a reachable host the batch is dropped quietly.

#include <gtest/gtest.h>

#include "NetKit.h"
#include "net/DataSender.h"

using namespace sockkit;

namespace {

Message numbered(int i) {
    Message m;
    m.setIdentity("GameData");
    m.add("n", i);
    m.add("text", "第" + std::to_string(i) + "条");
    return m;
}

TEST(DataSender, TheEleventhMessageSendsTheBatchInOrderOverOneConnectionThenCloses) {
    auto listener = listenRaw();
    net::DataSender sender;
    EXPECT_EQ(sender.IP, "");  // no host unless configured
    EXPECT_EQ(sender.port, 25569);
    sender.IP = "127.0.0.1";
    sender.port = listener->localPort();
    std::string expected;
    for (int i = 1; i <= 10; ++i) {
        sender.sendMessage(numbered(i));
        expected += numbered(i).ToString();
    }
    EXPECT_EQ(sender.pending(), 10u);
    sender.sendMessage(numbered(11));
    expected += numbered(11).ToString() + "Controller|type:close$";
    EXPECT_EQ(sender.pending(), 0u);

    // The first connection the listener sees carries all eleven, so the first ten sent nothing.
    auto conn = listener->accept(nullptr);
    ASSERT_NE(conn, nullptr);
    EXPECT_EQ(readToEnd(*conn), expected);
    EXPECT_TRUE(contains(drainLog(), "close outside."));
    sender.send(numbered(12));  // closed: nothing to send over
}

TEST(DataSender, WithoutAHostTheBatchIsDroppedAndNothingFails) {
    auto listener = listenRaw();
    for (const std::string ip : {"", "not-an-address"}) {
        net::DataSender sender;
        sender.IP = ip;
        sender.port = listener->localPort();
        for (int i = 1; i <= 11; ++i) EXPECT_NO_THROW(sender.sendMessage(numbered(i))) << ip;
        EXPECT_EQ(sender.pending(), 0u) << ip;
        sender.sendMessage(numbered(12));
        EXPECT_EQ(sender.pending(), 1u) << ip;
        EXPECT_NO_THROW(sender.close());
    }
}

}  // namespace
