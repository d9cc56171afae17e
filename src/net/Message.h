#pragma once
// One battle message: an identity naming the channel, ordered key/value entries and a side flag.
// Wire form: identity "|" entries as key ":" value joined by "," and a final "$".

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Thrown by the text constructor for a text that holds a ":" but no "|".
class MessageParseError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Message {
  public:
    struct Entry {
        std::string K;
        std::string V;

        Entry() = default;
        Entry(std::string k, std::string v) : K(std::move(k)), V(std::move(v)) {}
        // From "key:value": the text before the first ":" is the key, the text up to a second ":" the value.
        explicit Entry(const std::string& text);

        void setValue(std::string v) { V = std::move(v); }
        Entry clone() const { return *this; }
        std::string ToString() const { return K + ":" + V; }
        bool operator==(const Entry& o) const { return K == o.K && V == o.V; }
    };

    Message() = default;
    // Parses a wire text (with or without its final "$"); throws MessageParseError when malformed.
    explicit Message(const std::string& text);
    explicit Message(const char* text) : Message(std::string(text)) {}

    // Appends (k, v), or replaces the value in place when the key is already there.
    Message& add(std::string_view k, std::string_view v);
    Message& add(std::string_view k, const std::string& v) { return add(k, std::string_view(v)); }
    Message& add(std::string_view k, int v) { return add(k, std::string_view(std::to_string(v))); }
    Message& add(std::string_view k, bool v) { return add(k, std::string_view(v ? "True" : "False")); }
    Message& add(std::string_view k, const char* v) { return add(k, std::string_view(v)); }
    std::optional<std::string> get(std::string_view k) const;
    bool has(std::string_view k) const { return find(k) != nullptr; }

    void setIdentity(std::string id) { identity = std::move(id); }
    const std::string& getIdentity() const { return identity; }

    void setIsP1(bool b) {
        isP1 = b;
        setted = true;
    }
    bool getIsP1() const { return isP1; }
    bool whetherP1Setted() const { return setted; }

    const std::vector<Entry>& entries() const { return m_entryList; }

    Message clone() const;
    std::string ToString() const;
    // True when the identities match and every entry of the pattern is among this message's entries.
    bool Contains(const Message& pattern) const;

    // Cuts a text at every sep, keeping empty pieces: "a,,b" gives "a", "", "b"; "" gives one "".
    static std::vector<std::string> split(const std::string& text, char sep);

  private:
    const Entry* find(std::string_view k) const;
    std::string identity = "default";
    std::vector<Entry> m_entryList;
    bool isP1 = true;
    bool setted = false;
};
