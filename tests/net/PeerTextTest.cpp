/*
 * Pins down how peer-supplied text is made fit for a log line and how repeated complaints are
 * thinned out. The first two tests compare peerText's output for small inputs with exact strings,
 * then check its length limit. The last one feeds a running count to repeated() and collects the
 * lines it chooses to give back.
 */
#include <gtest/gtest.h>

#include "net/PeerText.h"

TEST(PeerText, ControlCharactersAndForeignBytesAreEscapedAndValidTextPasses) {
    struct Case {
        const char* name;
        std::string in, out;
    };
    // The control-character case passes a length of 5, because a plain literal would end at its
    // NUL and lose the four bytes after it.
    const Case cases[] = {
        {"legitimate traffic", "GameData|type:deck,value:I_ShiXiMuShi-V_YueShi,isP1:True",
         "GameData|type:deck,value:I_ShiXiMuShi-V_YueShi,isP1:True"},
        {"a forged line", "a\nStopping Server", "a\\nStopping Server"},
        {"returns, tabs, backslashes", "a\r\tb\\n", "a\\r\\tb\\\\n"},
        {"other control characters", std::string("x\0y\x1b\x7f", 5), "x\\x00y\\x1b\\x7f"},
        {"Chinese passes", "见习牧师", "见习牧师"},
        {"a stray continuation byte", "a\x80z", "a\\x80z"},
        {"a cut sequence", "a\xe8\xa7", "a\\xe8\\xa7"},
        {"an overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
        {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
    };
    for (const auto& c : cases) EXPECT_EQ(net::peerText(c.in), c.out) << c.name;
}

TEST(PeerText, LongTextIsCutAndSaysHowLongItWas) {
    const std::string text(5000, 'a');
    EXPECT_EQ(net::peerText(text, 10), "aaaaaaaaaa... (5000 bytes)");
    EXPECT_EQ(net::peerText(std::string(10, 'a'), 10), std::string(10, 'a'));
    // A newline doubles in size when escaped, so this bounds the escaped result and not just the
    // input taken; the 40 leaves room for the length note.
    EXPECT_LE(net::peerText(std::string(5000, '\n')).size(), net::kPeerTextMax + 40);
}

TEST(PeerText, RepeatedLinesAreLoggedThenCountedAtPowersOfTen) {
    std::vector<std::string> logged;
    for (unsigned long n = 1; n <= 1000; ++n)
        if (auto l = net::repeated(n, "line " + std::to_string(n), "P1 malformed requests"))
            logged.push_back(*l);
    EXPECT_EQ(logged, (std::vector<std::string>{
                          "line 1",
                          "line 2",
                          "line 3",
                          "line 4",
                          "line 5",
                          "P1 malformed requests: 10 so far (only the first 5 are logged)",
                          "P1 malformed requests: 100 so far (only the first 5 are logged)",
                          "P1 malformed requests: 1000 so far (only the first 5 are logged)",
                      }));
    EXPECT_EQ(net::repeatedTotal(5, "x"), std::nullopt);
    // Five occurrences were all logged one by one, so a total adds nothing; 1234 is past that
    // limit and gets one.
    EXPECT_EQ(net::repeatedTotal(1234, "x"), "x: 1234 in all");
}
