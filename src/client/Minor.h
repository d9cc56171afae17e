#pragma once
// The on-screen object of one battle card, of either side. It mirrors the server's card: a copy of its
// numbers (the card view is bound to it), its buffs and its protection; every "Minor" message about
// it becomes a paced display step; the player's gestures become requests (a drag onto an own cell
// buys or moves it, a tap opens the detail window).
//
// One subclass per card (src/client/cards), named like its rules class, fixes the card's id and may
// give its skill a look of its own. Cards are made by the shop display from "GamePrefab/Minor" with
// the class named in a "summon" message, and found by their uuid (getMinorChess).
//
// Messages arrive on the client socket's receive thread at a receiver of the card's, which holds only
// what is fixed before it is registered (the uuid, the card's handle); its steps find the card through
// the handle and do nothing once it is gone. The card leaves the registry whenever its object goes.

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/EnvRecords.h"
#include "data/MinorData.h"
#include "engine/Events.h"
#include "engine/Math.h"
#include "engine/Node.h"

class Message;
namespace engine {
class Animator;
class LineRenderer;
}  // namespace engine
namespace net {
class MainClientSocket;
}

namespace client {

class ChessGrid;
class MinorDataLoader;

// One buff on a card: its class name, what the detail window shows, and its icon under the card's
// "BuffIconList" (none when the buff has no picture).
struct BuffInfo {
    std::string name;
    std::string display;
    std::string description;
    engine::NodeRef buffIcon;
    engine::NodeRef m_iconlist;
    // Destroys the icon at once.
    void destroy();
};
// A card's buffs by buff uuid (four digits, so the text order is the number order).
using BuffMap = std::map<std::string, BuffInfo>;

class Minor : public engine::Behaviour,
              public engine::IPointerUpHandler,
              public engine::IPointerDownHandler,
              public engine::IBeginDragHandler,
              public engine::IDragHandler,
              public engine::IEndDragHandler,
              public engine::IPointerEnterHandler,
              public engine::IPointerExitHandler {
  public:
    using BuffInfo = client::BuffInfo;
    static constexpr int kHoldOffTicks = 30;
    static constexpr double kGlidePerTick = 25;
    static constexpr int kAttackTicks = 20;
    static constexpr int kPulseTicks = 30;

    ~Minor() override;

    // The card's id in the card table.
    virtual int A_cardID() const = 0;
    // How the card's skill looks (the base adds nothing to the step's sound and particle).
    virtual void C_useSkill() {}
    // The card's effect reached these cards: the base draws an attack line to each.
    virtual void C_onAffect(const std::vector<Minor*>& targets);
    // A passive ability fired: the particle "action" and the sound "skill".
    virtual void C_onTriggered();
    // The attack line to the target, over 20 fixed steps; nothing without a target or once destroyed.
    virtual void C_Attack(Minor* target);

    // The display class of a card by its simple name: a new component of it, or none (the registry
    // filled in cards/CardRegistry.cpp).
    static std::unique_ptr<Minor> getType(const std::string& name);
    // Every display class with the id it reports.
    static std::vector<std::pair<std::string, int>> classes();
    // The first live card with that uuid, or none (main thread).
    static Minor* getMinorChess(const std::string& uuid);
    // The same as a handle, for the receive thread (looked up under the card lookup's lock).
    static engine::ComponentRef<Minor> findLive(const std::string& uuid);
    // Live cards with a uuid now.
    static size_t liveCount();

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;
    void onTriggerEnter2D(engine::BoxCollider2D* other) override;
    void onTriggerExit2D(engine::BoxCollider2D* other) override;
    void onPointerUp(engine::PointerEventData& e) override;
    // A press starts a new gesture, which is a tap until it goes past the threshold.
    void onPointerDown(engine::PointerEventData&) override { denied_click = false; }
    void onBeginDrag(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;
    void onEndDrag(engine::PointerEventData& e) override;
    void onPointerEnter(engine::PointerEventData& e) override;
    void onPointerExit(engine::PointerEventData& e) override;

    // Only the first call counts: the uuid, the listener registry, the two records of A_cardID(), the
    // view bound to the current record (animated), the draw order (+ uuid x 2 on layer "MinorChess"),
    // the card lookup.
    void setUniqueId(const std::string& uuid);
    // The rest position (local) and the card moved there at once.
    void setLocation(double x, double y);
    // The cell the card stands on (the previous cell forgets it); its land picture shows.
    void setOnGrid(ChessGrid* grid);
    // Sends the request "type" about this card (the detail window's Heal, Sell, Safe).
    void minorAlter(const std::string& type);
    // Leaves every cell and the lookup; during a game the object also goes (and the detail window
    // closes when it shows this card).
    void destroy();
    // Makes this object a still copy of a live card (the fight record's snapshots).
    void cloneDataFrom(const Minor& source);
    // Plays the particle systems among the card's children whose object has that name.
    void playParticle(const std::string& name);
    // The display step of one message (main thread).
    void showMessage(const Message& m);
    // Opens the detail window on this card.
    void openDetails();

    const std::string& uuid() const { return uniqueId; }
    bool side() const { return isRed; }
    void setSide(bool own) { isRed = own; }
    int currentHealth() const { return m_currentData ? m_currentData->Health() : 0; }
    int maxHealth() const { return m_initialData ? m_initialData->Health() : 0; }
    bool destroyed() const { return isDestroyed; }
    bool enabledCard() const { return isEnable; }
    bool protectedShown() const { return isProtected; }
    bool selectedBySkill() const { return isSelectedBySkill; }
    bool isDragging() const { return dragging; }
    int holdOff() const { return cooldown; }
    const MinorDataPtr& initialData() const { return m_initialData; }
    const MinorDataPtr& currentData() const { return m_currentData; }
    const BuffMap& buffs() const { return m_buffs; }
    ChessGrid* attached() const;
    // The marks of "used" and "buyed", which nothing reads.
    bool usedMark() const;
    bool unBuyedMark() const;
    engine::Animator* cardAnimator() const { return minorAnimator; }
    engine::Animator* glowAnimator() const { return lightAnimator; }
    engine::LineRenderer* attackLine() const { return linerenderer; }
    engine::Node* animPic() const { return animPicobj; }

  protected:
    // Sets a bool of the card animator and shows what it stands for ("showLand": the land picture,
    // "hasCooldown": the cooldown badge).
    void setCardBool(const char* name, bool on);

  private:
    class Receiver;
    void findParts();
    void glow();
    void glide();
    void selectForSkill(bool on);
    void actionPulse();
    void addBuff(const std::string& buffuuid, BuffInfo info);
    bool shouldGlow() const;
    bool overOtherOwnCell() const;

    std::string uniqueId;
    MinorDataPtr m_initialData;
    MinorDataPtr m_currentData;
    BuffMap m_buffs;
    bool isRed = false;
    engine::ComponentRef<ChessGrid> attached_;
    engine::Vec2 initialloc;
    bool isProtected = false;
    bool isEnable = true;
    bool isDestroyed = false;
    bool isSelectedBySkill = false;
    int cooldown = 0;
    engine::NodeRef collid_gird;
    std::vector<engine::NodeRef> touching_;  // enabled cells the card touches, the last entered last
    bool dragging = false;
    bool denied_click = false;
    engine::Vec2 mouse_center;

    engine::Animator* minorAnimator = nullptr;
    engine::Animator* lightAnimator = nullptr;
    engine::Node* protection = nullptr;
    engine::Node* damagedSprite = nullptr;
    engine::Node* healSprite = nullptr;
    engine::Node* landSprite = nullptr;
    engine::Node* buffIconList = nullptr;
    engine::Node* cooldownBadge = nullptr;
    engine::LineRenderer* linerenderer = nullptr;
    engine::Node* animPicobj = nullptr;
    MinorDataLoader* view = nullptr;
    bool partsFound_ = false;

    std::shared_ptr<Receiver> receiver_;
    net::MainClientSocket* socket_ = nullptr;  // the one the receiver is registered with
};

// The common shape of the card classes: nothing but the id.
template <int Id>
class MinorOf : public Minor {
  public:
    static constexpr int kId = Id;
    int A_cardID() const override { return Id; }
};

}  // namespace client
