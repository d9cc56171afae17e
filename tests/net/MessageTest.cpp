/*
 * Checks the text form of a message in both directions and the splitting of a byte stream into
 * such texts. A table of cases feeds the parser and compares identity, entries in order, and the
 * side with its marker. Separate tests cover composing, replacing, cloning and pattern matching.
 * The framer tests then push cut-up input and expect whole pieces without their "$", which
 * usable() trims or empties before they are parsed. The last test ties the protocol constants to
 * the same parser.
 */
#include <gtest/gtest.h>

#include "net/Message.h"
#include "net/MessageFramer.h"
#include "net/Protocol.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Turns the entries into plain pairs in their stored order, so comparing two lists also checks
// that a replaced key kept its place.
Entries entriesOf(const Message& m) {
    Entries out;
    for (const auto& e : m.entries()) out.emplace_back(e.K, e.V);
    return out;
}

// One text and what parsing it must give. The side is true unless the text says otherwise, and
// setted tells whether an isP1 entry gave it: "isRed:false" turns the side to false but leaves
// setted false.
struct ParseCase {
    const char* name;
    const char* text;
    const char* identity;
    Entries entries;
    bool isP1;
    bool setted;
};

// gtest finds this by argument lookup and prints the case's name in place of the raw bytes of the
// struct.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class MessageParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(MessageParse, GivesIdentityEntriesAndSide) {
    const auto& c = GetParam();
    Message m(c.text);
    EXPECT_EQ(m.getIdentity(), c.identity);
    EXPECT_EQ(entriesOf(m), c.entries);
    EXPECT_EQ(m.getIsP1(), c.isP1);
    EXPECT_EQ(m.whetherP1Setted(), c.setted);
}

// The names of the cases become part of the test names, so each must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, MessageParse,
    ::testing::Values(
        ParseCase{"QuestionWithItsEnd",
                  "Identify|available:check$",
                  "Identify",
                  {{"available", "check"}},
                  true,
                  false},
        ParseCase{"WithoutAnEnd", "Controller|type:close", "Controller", {{"type", "close"}}, true, false},
        // Everything after the first "$" of a text ending in "$" is dropped.
        ParseCase{"OnlyTheFirstOfSeveralMessages",
                  "Controller|type:close$Minor|type:death$",
                  "Controller",
                  {{"type", "close"}},
                  true,
                  false},
        // A text not ending in "$" keeps a "$" inside a value.
        ParseCase{"DollarInsideAValue",
                  "GameData|type:coin,value:1$2",
                  "GameData",
                  {{"type", "coin"}, {"value", "1$2"}},
                  true,
                  false},
        ParseCase{"EntriesWithoutAColonAreSkipped",
                  "Minor|type:update,,bad,uuid:101",
                  "Minor",
                  {{"type", "update"}, {"uuid", "101"}},
                  true,
                  false},
        ParseCase{"ColonsAndEmptyKeysOrValues",
                  "Minor|a:b:c,d:,:e",
                  "Minor",
                  {{"a", "b"}, {"d", ""}, {"", "e"}},
                  true,
                  false},
        ParseCase{
            "ALaterKeyReplacesItsValue", "Minor|k:1,k:2,j:3", "Minor", {{"k", "2"}, {"j", "3"}}, true, false},
        ParseCase{"ALaterSideReplacesItsValue",
                  "Minor|isRed:true,k:1,isRed:false",
                  "Minor",
                  {{"isRed", "false"}, {"k", "1"}},
                  false,
                  false},
        ParseCase{"ASecondBarEndsTheEntries",
                  "Attach|x:1,y:2|uuid:300",
                  "Attach",
                  {{"x", "1"}, {"y", "2"}},
                  true,
                  false},
        ParseCase{"BarAndEndOnly", "Controller|$", "Controller|", {}, true, false},
        ParseCase{"IdentityOnly", "Controller", "Controller", {}, true, false},
        ParseCase{"SideTrue",
                  "Minor|type:Safe,isP1:True",
                  "Minor",
                  {{"type", "Safe"}, {"isP1", "True"}},
                  true,
                  true},
        ParseCase{"SideLowerCaseTrueIsNotTrue",
                  "Minor|type:Safe,isP1:true",
                  "Minor",
                  {{"type", "Safe"}, {"isP1", "true"}},
                  false,
                  true},
        ParseCase{"SideFalse",
                  "Minor|type:Safe,isP1:False",
                  "Minor",
                  {{"type", "Safe"}, {"isP1", "False"}},
                  false,
                  true},
        ParseCase{"ChineseValue",
                  "GameData|type:user,value:英雄",
                  "GameData",
                  {{"type", "user"}, {"value", "英雄"}},
                  true,
                  false}),
    [](const ::testing::TestParamInfo<ParseCase>& i) { return std::string(i.param.name); });

TEST(Message, RepeatedKeysOfALongTextReplaceInPlace) {
    // Past the first few entries the parser indexes the keys: repeats before and after that point
    // still replace the first value, in its place.
    std::string text = "Minor|";
    Entries expected;
    for (int i = 0; i < 40; ++i) {
        std::string key = std::to_string(i), value = key;
        // Builds keys k0 to k39 with the bare number as value, so i = 7 adds "k7:7,".
        key.insert(key.begin(), 'k');
        text.append(key).append(":").append(value).append(",");
        expected.emplace_back(key, value);
    }
    // The loop leaves a comma at the end, so the repeats follow directly. They reach back to an
    // early, a late and the very first key.
    text += "k3:again,k30:late,k0:first$";
    // The new value is expected at index 3, where k3 first stood; the list stays 40 entries long.
    expected[3].second = "again";
    expected[30].second = "late";
    expected[0].second = "first";
    EXPECT_EQ(entriesOf(Message(text)), expected);
}

// A text with entries but no bar has no identity to split off, so it throws. A text with neither
// bar nor colon is accepted as an identity alone.
TEST(Message, ColonWithoutBarFailsToParse) {
    EXPECT_THROW(Message("Controller type:close"), MessageParseError);
}

TEST(Message, ComposeWritesEntriesInOrderAndEmptyValues) {
    Message m;
    m.setIdentity("Identify");
    m.add("available", "check");
    EXPECT_EQ(m.ToString(), "Identify|available:check$");
    Message n;
    n.setIdentity("Minor");
    n.add("type", "affect").add("target", "");
    EXPECT_EQ(n.ToString(), "Minor|type:affect,target:$");
    Message empty;
    empty.setIdentity("Controller");
    EXPECT_EQ(empty.ToString(), "Controller|$");
    // A message without entries does not survive the round trip: its text "Controller|$" parses to
    // an identity that includes the bar.
    EXPECT_EQ(Message(empty.ToString()).getIdentity(), "Controller|");
}

TEST(Message, ComposeAndParseRoundTrip) {
    Message m;
    m.setIdentity("Minor");
    // Mixes a number and Chinese text with plain values; the number 101 must come back as the same
    // text the first message holds.
    m.add("type", "initBuff").add("buffname", "Flame").add("uuid", 101).add("buffdisplay", "燃烧");
    Message back(m.ToString());
    EXPECT_EQ(back.getIdentity(), "Minor");
    EXPECT_EQ(entriesOf(back), entriesOf(m));
}

TEST(Message, AddReplacesInPlaceAndIsRedSetsSideWithoutMarker) {
    Message m("Minor|type:update,uuid:101,health:3");
    // The entry keeps its place between type and health, and only its value changes.
    m.add("uuid", "205");
    EXPECT_EQ(entriesOf(m), (Entries{{"type", "update"}, {"uuid", "205"}, {"health", "3"}}));
    // The key changes the side but not the marker, which is why whetherP1Setted() stays false
    // below.
    m.add("isRed", "false");
    EXPECT_FALSE(m.getIsP1());
    EXPECT_FALSE(m.whetherP1Setted());
    // Spelled with a capital I, the key also moves the side, here back to true.
    m.add("IsRed", "true");
    EXPECT_TRUE(m.getIsP1());
    // A missing key gives no value at all, which keeps it apart from a key whose value is empty.
    EXPECT_EQ(m.get("missing"), std::nullopt);
}

TEST(Message, CloneCopiesTheSideOnlyWhenSet) {
    Message unset("Minor|type:update");
    unset.add("isRed", "False");  // changes the flag without the marker
    Message c1 = unset.clone();
    // The source's side is false, but without the marker clone() does not carry it over, and the
    // copy starts with the default of true.
    EXPECT_TRUE(c1.getIsP1());
    EXPECT_FALSE(c1.whetherP1Setted());
    Message set("Minor|type:update");
    // Unlike the isRed entry, this sets the marker as well, so the clone below takes over both the
    // side and the marker.
    set.setIsP1(false);
    Message c2 = set.clone();
    EXPECT_FALSE(c2.getIsP1());
    EXPECT_TRUE(c2.whetherP1Setted());
    EXPECT_EQ(entriesOf(c2), entriesOf(set));
}

// The receiver may hold more entries than the pattern, but each pattern entry must be there with
// the same value. A health of 5 against 6 fails, and so does another identity with equal entries.
TEST(Message, ContainsMatchesIdentityAndEveryPatternEntry) {
    Message got("Minor|type:update,uuid:101,power:2,health:6");
    EXPECT_TRUE(got.Contains(Message("Minor|type:update,health:6")));
    EXPECT_FALSE(Message("Minor|type:update,uuid:101,power:2,health:5")
                     .Contains(Message("Minor|type:update,health:6")));
    EXPECT_FALSE(Message("Attach|type:update,uuid:101,power:2,health:6")
                     .Contains(Message("Minor|type:update,health:6")));
    Message setSide("Attach|x:1,y:1,uuid:300");
    // The pattern below never had its side set, and the differing side of the receiver does not
    // stop the match.
    setSide.setIsP1(false);
    EXPECT_TRUE(setSide.Contains(Message("Attach|x:1,y:1")));
}

// An entry made from text keeps what lies between the first and second colon as its value, so
// ":extra" is lost.
TEST(Message, EntryFromTextAndEquality) {
    Message::Entry e("key:value:extra");
    EXPECT_EQ(e.K, "key");
    EXPECT_EQ(e.V, "value");
    EXPECT_EQ(e.ToString(), "key:value");
    EXPECT_EQ(e.clone(), e);
    EXPECT_FALSE(Message::Entry("key", "Value") == e);
}

// An unfinished piece is held until its "$" arrives. The second push completes "startFight" and
// leaves "Minor|type:Sell,uuid:1", which the "01" of the third push turns into uuid 101.
TEST(MessageFramer, KeepsTheTailAndSplitsSeveralMessages) {
    MessageFramer f;
    EXPECT_TRUE(f.push("Controller|type:st").empty());
    auto one = f.push("artFight$Minor|type:Sell,uuid:1");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], "Controller|type:startFight");
    auto two = f.push("01$Attach|x:1,y:1,uuid:101$ \n$");
    // The blank text between the last two "$" counts as a piece of its own. The framer hands it
    // on, and usable() is what reduces it to nothing.
    ASSERT_EQ(two.size(), 3u);
    EXPECT_EQ(two[0], "Minor|type:Sell,uuid:101");
    EXPECT_EQ(MessageFramer::usable(two[2]), "");
    EXPECT_EQ(f.pending(), "");
}

TEST(MessageFramer, ChineseSplitAcrossReadsArrivesWhole) {
    const std::string text = "GameData|type:user,value:英雄$";
    MessageFramer f;
    std::vector<std::string> got;
    for (char c : text) {
        // Pushes one byte at a time, so each Chinese character is spread over three pushes and
        // only the final "$" yields a piece.
        auto pieces = f.push(std::string_view(&c, 1));
        got.insert(got.end(), pieces.begin(), pieces.end());
    }
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(*Message(got[0]).get("value"), "英雄");
}

TEST(MessageFramer, UsableTrimsAndDropsPiecesWithoutColon) {
    EXPECT_EQ(MessageFramer::usable("  Controller|type:close \r\n"), "Controller|type:close");
    // A piece without a colon comes back empty even though it has a bar, so callers can skip it
    // before parsing.
    EXPECT_EQ(MessageFramer::usable("Identify|GameReady"), "");
}

TEST(Protocol, WholeTextsParseAsTheirMessages) {
    Message close(proto::kCloseText);
    EXPECT_EQ(close.getIdentity(), proto::id::Controller);
    EXPECT_EQ(close.get(proto::key::Type), std::optional<std::string>(proto::type::Close));
    // Parsing and composing the refusal text must give back the same bytes, so the constant stays
    // in the form a Message itself writes.
    EXPECT_EQ(Message(proto::kRefusedCloseText).ToString(), proto::kRefusedCloseText);
}

}  // namespace
