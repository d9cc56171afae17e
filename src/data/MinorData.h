#pragma once
// A card's definition row of the card table ("minor/classic.db", table MinorData).
//
// The shown values (Display, Power, Health, Cooldown, Description) tell their change listeners
// after they are stored, so a card view can follow a record; the other columns only store.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class MinorData {
  public:
    using Listener = std::function<void()>;

    MinorData();
    ~MinorData();
    MinorData(const MinorData&) = delete;
    MinorData& operator=(const MinorData&) = delete;

    int ChessID() const { return ChessID_; }
    const std::string& Name() const { return Name_; }
    const std::string& Display() const { return Display_; }
    int Power() const { return Power_; }
    int Health() const { return Health_; }
    int Cooldown() const { return Cooldown_; }
    const std::string& Description() const { return Description_; }
    int Level() const { return Level_; }
    int InGroup() const { return InGroup_; }
    const std::string& Source() const { return Source_; }
    const std::string& SkillType() const { return SkillType_; }
    const std::string& Story() const { return Story_; }
    int Rare() const { return Rare_; }

    void setChessID(int v) { ChessID_ = v; }
    void setName(std::string v) { Name_ = std::move(v); }
    void setDisplay(std::string v);
    void setPower(int v);
    void setHealth(int v);
    void setCooldown(int v);
    void setDescription(std::string v);
    void setLevel(int v) { Level_ = v; }
    void setInGroup(int v) { InGroup_ = v; }
    void setSource(std::string v) { Source_ = std::move(v); }
    void setSkillType(std::string v) { SkillType_ = std::move(v); }
    void setStory(std::string v) { Story_ = std::move(v); }
    void setRare(int v) { Rare_ = v; }

    // Adds a listener run after every change of a shown value; the token removes it again.
    int AddValueChangeTrigger(Listener action);
    void RemoveValueChangeTrigger(int token);
    // Number of listeners, the initial do-nothing one included.
    size_t listenerCount() const;

    // A new record with every column copied and a listener list of its own.
    std::shared_ptr<MinorData> clone() const;

    // Order by Level, then InGroup, then Name: negative, zero or positive.
    int CompareTo(const MinorData& other) const;
    bool operator<(const MinorData& other) const { return CompareTo(other) < 0; }

  private:
    void changed();

    int ChessID_ = 0;
    std::string Name_;
    std::string Display_;
    int Power_ = 0;
    int Health_ = 0;
    int Cooldown_ = 0;
    std::string Description_;
    int Level_ = 0;
    int InGroup_ = 0;
    std::string Source_;
    std::string SkillType_;
    std::string Story_;
    int Rare_ = 0;

    mutable std::mutex listenersMutex_;
    std::vector<std::pair<int, std::shared_ptr<const Listener>>> a;  // the change listeners
    int nextToken_ = 1;
};

using MinorDataPtr = std::shared_ptr<MinorData>;

// Sorts a list of card records into the card order.
void sortMinors(std::vector<MinorDataPtr>& list);
