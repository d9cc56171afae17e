/*
 * Runs one battle card on the client: it follows the pointer, sends the player's requests and
 * plays the steps the server reports. setUniqueId makes a card live by registering its Receiver
 * and adding it to the uuid lookup. On the receive thread the Receiver puts display messages into
 * GameQueue with a cost in ticks, and showMessage carries each one out when the queue reaches it.
 * Between messages fixedUpdate moves the card towards initialloc and keeps its glow current,
 * pausing while cooldown runs. A card leaves through destroy or onDestroy, which both take it off
 * the board and out of the lookup.
 */
#include "client/Minor.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "client/ChessBoard.h"
#include "client/ChessGrid.h"
#include "client/ClientController.h"
#include "client/ClientSocket.h"
#include "client/GameDataManager.h"
#include "client/GameQueue.h"
#include "client/Glow.h"
#include "client/InformationCard.h"
#include "client/MinorDataLoader.h"
#include "client/Pictures.h"
#include "client/Requests.h"
#include "client/SkillController.h"
#include "client/Units.h"
#include "client/cards/CardRegistry.h"
#include "core/EventCenter.h"
#include "core/Log.h"
#include "core/MonoUpdateManager.h"
#include "data/GameDatabase.h"
#include "engine/Animator.h"
#include "engine/Effects.h"
#include "engine/Engine.h"
#include "engine/Physics2D.h"
#include "engine/Template.h"
#include "engine/Ui.h"
#include "net/MainClientSocket.h"
#include "ui/AudioController.h"
#include "ui/ResourceLoader.h"
#include "ui/UIManager.h"

namespace client {

namespace {

// The card lookup: every live card with a uuid. Changed on the main thread, read on the receive thread.
std::mutex& lookupLock() {
    // A function-local static is built on first use, and the language guards that step, so either
    // thread may get here first.
    static std::mutex m;
    return m;
}
std::vector<Minor*>& allMinors() {
    static std::vector<Minor*> list;
    return list;
}

// The first card of the lookup with that uuid, or none (the lookup's lock held).
Minor* firstLocked(const std::string& uuid) {
    for (Minor* m : allMinors())
        if (m->uuid() == uuid) return m;
    return nullptr;
}

void forget(Minor* card) {
    std::lock_guard<std::mutex> lk(lookupLock());
    // Erasing a card that is not listed does nothing, so destroy, onDestroy and the destructor can
    // all call this for the same card.
    std::erase(allMinors(), card);
}

void playSound(const char* name) {
    AudioController::Instance().PlaySound(name);
}

engine::Text* textUnder(engine::Node* n) {
    return n ? n->getComponentInChildren<engine::Text>() : nullptr;
}

// Display step costs in ticks.
int costOf(const std::string& type) {
    namespace t = proto::type;
    if (type == t::Damaged || type == t::Heal || type == t::SkillUsed) return 40;
    if (type == t::Death) return 20;
    if (type == t::TriggerBuff) return 30;
    // Shown types not named above, such as Attack and Action, take the queue's default.
    return GameQueue::kDefaultCost;
}

bool shownAsStep(const std::string& type) {
    namespace t = proto::type;
    // The receiver drops a type that is missing here, apart from Used and Buyed, so a new branch
    // in showMessage needs its type in this list as well.
    for (const char* s :
         {t::Update, t::Attack, t::Affect, t::Damaged, t::Heal, t::SkillUsed, t::Triggered, t::SafeMark,
          t::InitBuff, t::TriggerBuff, t::DisableBuff, t::Death, t::Destroy, t::Action})
        if (type == s) return true;
    return false;
}

}  // namespace

// The card's listener of "Minor" on the receive thread: only the uuid and the handle, fixed before it
// is registered, and the two marks no one reads.
class Minor::Receiver final : public MessageListener {
  public:
    Receiver(std::string uuid, engine::ComponentRef<Minor> card) : uuid_(std::move(uuid)), card_(card) {}
    std::string Identity() const override { return proto::id::Minor; }
    void onMessageReceived(const Message& m) override {
        // Every receiver answers to the same identity, so the uuid picks out the messages for this
        // card. A message without a uuid matches none.
        if (m.get(proto::key::Uuid) != std::optional<std::string>(uuid_)) return;
        const auto type = m.get(proto::key::Type);
        if (!type) return;
        if (*type == proto::type::Used) {
            // The two marks change at once on the receive thread, ahead of steps still waiting in
            // the queue, which is why they are atomic.
            used = true;
        } else if (*type == proto::type::Buyed) {
            unBuyed = false;
        } else if (shownAsStep(*type)) {
            // The step may run long after this call, so it keeps its own copy of the message and a
            // reference that yields null once the card is gone.
            GameQueue::Instance().addAction(
                [card = card_, m] {
                    if (Minor* c = card.get()) c->showMessage(m);
                },
                costOf(*type));
        }
    }

    std::atomic<bool> used{false};
    std::atomic<bool> unBuyed{true};

  private:
    const std::string uuid_;
    const engine::ComponentRef<Minor> card_;
};

void BuffInfo::destroy() {
    if (engine::Node* icon = buffIcon.get())
        if (engine::Engine* e = icon->engine()) e->destroyImmediate(icon);
    // Clearing the reference makes a second call harmless, for instance when the buff was already
    // disabled before the card goes.
    buffIcon = {};
}

// A card freed without its destruction callbacks (an engine going away) still leaves the lookup.
Minor::~Minor() {
    forget(this);
}

std::unique_ptr<Minor> Minor::getType(const std::string& name) {
    return CardRegistry::game().create(name);
}

std::vector<std::pair<std::string, int>> Minor::classes() {
    return CardRegistry::game().classes();
}

Minor* Minor::getMinorChess(const std::string& uuid) {
    // The lock ends with the return and does not protect the pointer afterwards. A caller on
    // another thread than the one that destroys cards needs findLive instead.
    std::lock_guard<std::mutex> lk(lookupLock());
    return firstLocked(uuid);
}

engine::ComponentRef<Minor> Minor::findLive(const std::string& uuid) {
    std::lock_guard<std::mutex> lk(lookupLock());
    // The reference is made while the lock is held. The destructor needs the same lock to leave
    // the lookup, so the card cannot disappear between being found and being referenced.
    return engine::ComponentRef<Minor>(firstLocked(uuid));
}

size_t Minor::liveCount() {
    std::lock_guard<std::mutex> lk(lookupLock());
    return allMinors().size();
}

bool Minor::usedMark() const {
    return receiver_ && receiver_->used;
}

bool Minor::unBuyedMark() const {
    // A card without a receiver counts as not yet bought, just as usedMark counts it as not used.
    return !receiver_ || receiver_->unBuyed;
}

ChessGrid* Minor::attached() const {
    return attached_.get();
}

void Minor::findParts() {
    // The search runs once, for whichever of awake, start, setUniqueId or cloneDataFrom comes
    // first. A part that is not found stays null, so the code using it has to test it.
    if (partsFound_) return;
    partsFound_ = true;
    engine::Node* self = node();
    engine::Node* animated = self->find("AnimatedObject");
    if (animated) {
        minorAnimator = animated->getComponent<engine::Animator>();
        protection = animated->find("protect");
        damagedSprite = animated->find("DamagedSprite");
        healSprite = animated->find("HealSprite");
        landSprite = animated->find("land");
        cooldownBadge = animated->find("cooldownBadge");
        animPicobj = animated->find("OtherAnimObjects/AnimPic");
    }
    if (engine::Node* light = self->find("m_animBackLight"))
        lightAnimator = light->getComponent<engine::Animator>();
    buffIconList = self->findDeep("BuffIconList");
    if (engine::Node* line = self->find("AttackLine"))
        linerenderer = line->getComponent<engine::LineRenderer>();
    view = self->getComponentInChildren<MinorDataLoader>();
}

void Minor::awake() {
    findParts();
}

void Minor::start() {
    findParts();
    if (lightAnimator) lightAnimator->setBool("lighting", false);
    if (animPicobj) animPicobj->setActive(false);
}

void Minor::setCardBool(const char* name, bool on) {
    if (minorAnimator) minorAnimator->setBool(name, on);
    const std::string_view n(name);
    // Two of the bools also have a node of their own, which is scaled here directly, so it shows
    // or hides even when the card has no animator.
    engine::Node* shows = n == "showLand" ? landSprite : (n == "hasCooldown" ? cooldownBadge : nullptr);
    if (shows) shows->setLocalScale(on ? 1 : 0);
}

void Minor::setUniqueId(const std::string& uuid) {
    // The first uuid stays: a second call would otherwise register another receiver and list the
    // card twice.
    if (!uniqueId.empty()) return;
    findParts();
    uniqueId = uuid;
    receiver_ = std::make_shared<Receiver>(uuid, engine::ComponentRef<Minor>(this));
    socket_ = &socket();
    socket_->registerMessageListener(receiver_);
    m_initialData = GameDatabase::LoadMinor(A_cardID());
    m_currentData = GameDatabase::LoadMinor(A_cardID());
    if (view) view->setId(m_currentData, true);
    // Only -1 hides the badge; a cooldown that has reached 0 still shows it.
    setCardBool("hasCooldown", m_currentData && m_currentData->Cooldown() != -1);
    // The uuid has to begin with a number that fits an int, or std::stoi throws. Doubling leaves
    // two orders per card: canvases at 0 and 1 become 14 and 15 for uuid 7, and 16 and 17 for uuid
    // 8, so the cards do not interleave.
    const int order = std::stoi(uuid) * 2;
    for (auto* canvas : node()->getComponentsInChildren<engine::Canvas>()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder += order;
        canvas->sortingLayer = "MinorChess";
    }
    // The card joins the lookup last, so whoever finds it by uuid gets one whose record and view
    // are already set.
    std::lock_guard<std::mutex> lk(lookupLock());
    allMinors().push_back(this);
}

void Minor::setLocation(double x, double y) {
    // Target and position are set together, so the card jumps there and fixedUpdate has nothing
    // left to glide.
    initialloc = {x, y};
    node()->setLocalPosition({x, y, 0});
}

void Minor::setOnGrid(ChessGrid* grid) {
    // The old cell is released only while it still holds this card, so a card that has since taken
    // that cell is not pushed out. This has to come before attached_ is overwritten.
    if (ChessGrid* old = attached(); old && old != grid && old->minor == this) old->unAttach();
    if (m_currentData && m_currentData->Cooldown() >= 0) setCardBool("hasCooldown", true);
    attached_ = engine::ComponentRef<ChessGrid>(grid);
    if (landSprite && grid && grid->environment())
        if (engine::Node* image = landSprite->find("Image"))
            setPicture(image->getComponent<engine::Image>(), grid->environment()->getSprite());
    setCardBool("showLand", true);
}

void Minor::minorAlter(const std::string& type) {
    Message m = request(proto::id::Minor, type.c_str());
    // Only the request is sent; the card itself changes when the server's messages come back.
    m.add(proto::key::Uuid, uniqueId);
    sendToServer(m);
}

void Minor::destroy() {
    // Leaving the board and the lookup comes before the early return, so it happens even when the
    // game is over or the card was destroyed before.
    if (ChessBoard* board = ChessBoard::inst()) board->removeMinor(this);
    forget(this);
    if (isDestroyed || !ClientController::isGaming) return;
    isDestroyed = true;
    if (receiver_ && socket_) socket_->unregisterMessageListener(receiver_.get());
    if (auto* card = UIManager::Instance().FindWindow<InformationCard>()) card->closeFor(m_currentData);
    // The node goes last, because this card is a behaviour on it and must not be touched
    // afterwards.
    if (engine::Engine* e = node()->engine()) e->destroyImmediate(node());
}

void Minor::onDestroy() {
    // Whenever the object goes (also at the scene's end after the game), the card leaves the
    // registry and the lookup, so no later message reaches it.
    if (receiver_ && socket_) socket_->unregisterMessageListener(receiver_.get());
    forget(this);
    if (ChessBoard* board = ChessBoard::inst()) board->removeMinor(this);
    for (auto& [id, buff] : m_buffs) buff.destroy();
}

void Minor::cloneDataFrom(const Minor& source) {
    if (source.isDestroyed) return;
    findParts();
    isProtected = source.isProtected;
    if (protection) protection->setLocalScale(isProtected ? 1 : 0);
    isRed = source.isRed;
    initialloc = source.initialloc;
    node()->setLocalPosition(source.node()->localPosition());
    // The records are cloned so that later changes to the source do not show in the copy.
    m_initialData = source.m_initialData ? source.m_initialData->clone() : nullptr;
    m_currentData = source.m_currentData ? source.m_currentData->clone() : nullptr;
    // The empty uuid keeps the copy from glowing, being chosen by a skill or being offered
    // actions. Turning isEnable off stops it from being dragged or gliding.
    uniqueId.clear();
    isEnable = false;
    if (view) view->setId(m_currentData, false);
}

void Minor::playParticle(const std::string& name) {
    if (isDestroyed || !ClientController::isGaming || !node() || node()->destroyed()) return;
    for (auto* p : node()->getComponentsInChildren<engine::ParticleEffect>())
        if (p->node()->name() == name) p->play();
}

// --- fixed step ---------------------------------------------------------------------------------

bool Minor::shouldGlow() const {
    // The level serves as the price: 3 coins light a card of level 3 but not one of level 4. A
    // placed card does not glow.
    return !attached() && m_currentData && GameDataManager::Instance().p1Coin >= m_currentData->Level();
}

void Minor::glow() {
    if (lightAnimator) setGlow(lightAnimator, shouldGlow());
}

void Minor::glide() {
    const engine::Vec3 at = node()->localPosition();
    const double dx = initialloc.x - at.x, dy = initialloc.y - at.y;
    const double d = std::hypot(dx, dy);
    if (d == 0) return;
    // The last stretch snaps to the target, which avoids overshooting and makes the distance
    // exactly 0 on the next tick.
    if (d <= kGlidePerTick) {
        node()->setLocalPosition({initialloc.x, initialloc.y, at.z});
        return;
    }
    // Scaling both axes by the same factor keeps the path straight. With a step of 10, an offset
    // of 30 and 40 is 50 away, so k is 0.2 and the card moves by 6 and 8.
    const double k = kGlidePerTick / d;
    node()->setLocalPosition({at.x + dx * k, at.y + dy * k, at.z});
}

void Minor::fixedUpdate() {
    // While this counts down the card neither glows nor glides, so it rests where it was left, and
    // onPointerUp ignores taps.
    if (cooldown > 0) {
        --cooldown;
        return;
    }
    if (isSelectedBySkill) {
        // Chosen while the skill's line is on this card; the choice ends with the drag or the use.
        SkillController* skill = SkillController::skillController();
        if (!skill || !skill->dragging() || skill->target() != std::optional<std::string>(uniqueId))
            selectForSkill(false);
    } else if (!uniqueId.empty()) {
        // The glow and a skill's choice drive the same animator, so the glow is updated only while
        // the card is not chosen.
        glow();
    }
    if (!dragging && isEnable) glide();  // a record's copy is a still picture
}

// --- gestures -----------------------------------------------------------------------------------

void Minor::openDetails() {
    auto& ui = UIManager::Instance();
    auto* window = ui.GetWindow<InformationCard>();
    if (!window) return;
    // The window is filled before it is shown, because its OnShow closes the action panel when no
    // card has been offered.
    window->setCard(m_currentData);
    window->setBuffs(&m_buffs);
    ChessGrid* cell = attached();
    window->setEnvironment(
        cell && cell->environment() ? std::optional<SmallEnv>(cell->environment()->getData()) : std::nullopt);
    window->canAlter(this);
    ui.ShowWindow<InformationCard>();
}

void Minor::onBeginDrag(engine::PointerEventData& e) {
    denied_click = false;
    if (!isEnable) return;
    dragging = true;
    // Where the gesture began: the press, so the threshold counts the whole movement.
    mouse_center = UIManager::ScreenToCanvas(e.pressPosition);
}

void Minor::onDrag(engine::PointerEventData& e) {
    if (!isRed || ChessBoard::isFighting() || !dragging) return;
    const engine::Vec2 p = UIManager::ScreenToCanvas(e.position);
    const engine::Vec2 moved = p - mouse_center;
    // The card follows the pointer in its parent's units.
    double scale = 1;
    if (engine::Node* parent = node()->parent()) scale = parent->worldScale().x;
    if (scale == 0) scale = 1;
    // The movement is in canvas units: 100 of them under a parent of scale 0.5 become 200 local
    // units.
    node()->setLocalPosition({initialloc.x + moved.x / scale, initialloc.y + moved.y / scale, 0});
    // The threshold grows with the distance of the press from the canvas origin. A press at 300,
    // 400 is 500 away, so the card must move more than 100 before the gesture stops counting as a
    // click.
    if (std::hypot(moved.x, moved.y) <= std::hypot(mouse_center.x, mouse_center.y) / 10 + 50) return;
    denied_click = true;
    // An unplaced card the player cannot afford is put back at once. Clearing dragging makes the
    // remaining drag events of this gesture return early.
    if (!attached() && m_currentData && GameDataManager::Instance().p1Coin < m_currentData->Level()) {
        cooldown = kHoldOffTicks;
        if (minorAnimator) minorAnimator->play("noEnoughMoney");
        node()->setLocalPosition({initialloc.x, initialloc.y, 0});
        dragging = false;
    }
}

bool Minor::overOtherOwnCell() const {
    engine::Node* cell = collid_gird.get();
    ChessGrid* grid = cell ? cell->getComponent<ChessGrid>() : nullptr;
    // An unplaced card has no cell of its own, so any of the player's cells will do for it.
    return grid && grid->isRed && grid != attached();
}

void Minor::onEndDrag(engine::PointerEventData&) {
    dragging = false;
    if (denied_click)
        cooldown = kHoldOffTicks;
    else
        openDetails();
    if (overOtherOwnCell()) {
        playSound("death");
        collid_gird.get()->getComponent<ChessGrid>()->Attach(this);
    }
}

void Minor::onPointerUp(engine::PointerEventData&) {
    if (cooldown > 0 || denied_click) return;
    openDetails();
}

// The cell under the card: the enabled cell entered last among those it still touches (passing over
// a neighbour on the way does not lose the cell it ends on).
void Minor::onTriggerEnter2D(engine::BoxCollider2D* other) {
    if (!isRed || !other || !other->node()) return;
    engine::Node* parent = other->node()->parent();
    ChessGrid* grid = parent ? parent->getComponent<ChessGrid>() : nullptr;
    if (!grid || !grid->enabled()) return;
    // Removing the cell before adding it prevents duplicates and moves a re-entered cell to the
    // end: touching A and B, then entering A again, gives B, A.
    std::erase(touching_, engine::NodeRef(parent));
    touching_.emplace_back(parent);
    collid_gird = touching_.back();
}

void Minor::onTriggerExit2D(engine::BoxCollider2D* other) {
    if (!other || !other->node()) return;
    std::erase(touching_, engine::NodeRef(other->node()->parent()));
    std::erase_if(touching_, [](const engine::NodeRef& n) { return !n.alive(); });
    // Leaving the newest cell falls back to the one entered before it: of A, B, C, leaving C
    // selects B, while leaving A keeps C.
    collid_gird = touching_.empty() ? engine::NodeRef{} : touching_.back();
}

void Minor::selectForSkill(bool on) {
    isSelectedBySkill = on;
    if (!lightAnimator) return;
    lightAnimator->setTrigger(on ? "light_orange" : "light_stop");
    // The bool has to follow the trigger because setGlow compares against it. After a release it
    // is false, so a later tick can light an affordable card again.
    lightAnimator->setBool("lighting", on);
}

void Minor::onPointerEnter(engine::PointerEventData&) {
    SkillController* skill = SkillController::skillController();
    if (!skill || !skill->dragging() || isSelectedBySkill || uniqueId.empty()) return;
    skill->SetMinor(uniqueId);
    selectForSkill(true);
}

void Minor::onPointerExit(engine::PointerEventData&) {
    if (!isSelectedBySkill) return;
    if (SkillController* skill = SkillController::skillController()) skill->ResetMinor();
    selectForSkill(false);
}

// --- animations ---------------------------------------------------------------------------------

void Minor::C_onAffect(const std::vector<Minor*>& targets) {
    for (Minor* t : targets) C_Attack(t);
}

void Minor::C_onTriggered() {
    playParticle("action");
    playSound("skill");
}

void Minor::C_Attack(Minor* target) {
    if (!target || isDestroyed || !linerenderer) return;
    // The difference of local positions points at the target only when both cards share a parent.
    const engine::Vec3 a = node()->localPosition(), b = target->node()->localPosition();
    const engine::Vec3 d{b.x - a.x, b.y - a.y, 0};
    engine::ComponentRef<engine::LineRenderer> line(linerenderer);
    MonoUpdateManager::Instance().RunForEveryTick(kAttackTicks, [line, d](int t) {
        engine::LineRenderer* l = line.get();
        if (!l) return;
        if (l->positionCount() < 2) l->setPositionCount(2);
        const auto scaled = [&](double k) { return engine::Vec3{d.x * k, d.y * k, 0}; };
        // For the first ten ticks the tip runs out and the line thickens: at tick 5 it is halfway
        // there and 0.2 world units wide. Then the tail follows while the line thins, and at tick
        // 15 the tail is halfway. The last tick puts both ends back at the card.
        if (t <= 10) {
            const double w = 0.04 * t * kWorldUnit;
            l->setWidth(w, w);
            l->setPosition(1, scaled(t * 0.1));
        } else if (t < kAttackTicks) {
            const double w = 0.04 * (kAttackTicks - t) * kWorldUnit;
            l->setWidth(w, w);
            l->setPosition(0, scaled((t - 10) * 0.1));
        } else {
            l->setPosition(0, {});
            l->setPosition(1, {});
        }
    });
}

void Minor::actionPulse() {
    engine::NodeRef self(node());
    MonoUpdateManager::Instance().RunForEveryTick(kPulseTicks, [self](int f) {
        engine::Node* n = self.get();
        if (!n) return;
        engine::Vec3 s = n->localScale();
        // The card grows up to tick 9, holds its size, then shrinks by 0.08 over ticks 21 to 28.
        // From tick 29 the scale is set to exactly 1, which removes what is left, including
        // rounding errors.
        if (f <= 9) {
            s.x += 0.01;
            s.y += 0.01;
        } else if (f >= 21 && f <= 28) {
            s.x -= 0.01;
            s.y -= 0.01;
        } else if (f >= 29) {
            s = {1, 1, 1};
        }
        n->setLocalScale(s);
    });
}

void Minor::addBuff(const std::string& buffuuid, BuffInfo info) {
    info.m_iconlist = engine::NodeRef(buffIconList);
    if (auto picture = ResourceLoader::LoadImage("Buff", info.name); picture && buffIconList) {
        if (engine::Node* icon = engine::instantiate("GamePrefab/BuffIcon", buffIconList)) {
            if (auto* image = icon->getComponentInChildren<engine::Image>()) setPicture(image, picture);
            info.buffIcon = engine::NodeRef(icon);
        }
    }
    // The buff is recorded even when it has no picture or icon, so later trigger and disable
    // messages still find it. emplace would keep an existing entry, and showMessage rejects
    // duplicates beforehand.
    m_buffs.emplace(buffuuid, std::move(info));
}

// --- message steps ------------------------------------------------------------------------------

void Minor::showMessage(const Message& m) {
    namespace t = proto::type;
    namespace k = proto::key;
    // A message without a type becomes an empty string, which matches no branch.
    const std::string type = m.get(k::Type).value_or("");
    auto& bus = EventCenter::Instance();
    if (type == t::Update) {
        if (m_currentData) {
            m_currentData->setPower(numberOf(m, k::Power));
            m_currentData->setHealth(numberOf(m, k::Health));
            m_currentData->setCooldown(numberOf(m, k::Cooldown));
            if (!isDestroyed) setCardBool("hasCooldown", m_currentData->Cooldown() != -1);
        }
    } else if (type == t::Attack) {
        // A target that is no longer live gives null, and C_Attack then draws nothing.
        C_Attack(getMinorChess(m.get(k::Target).value_or("")));
    } else if (type == t::Affect) {
        std::vector<Minor*> targets;
        // Empty parts and cards that are gone are skipped, so one missing target does not stop the
        // lines to the others.
        for (const auto& id : Message::split(m.get(k::Target).value_or(""), proto::kCardEntrySeparator))
            if (Minor* target = id.empty() ? nullptr : getMinorChess(id)) targets.push_back(target);
        C_onAffect(targets);
    } else if (type == t::Damaged) {
        const std::string count = m.get(k::Count).value_or("");
        if (auto* text = textUnder(damagedSprite)) text->setText("-" + count);
        playSound("damaged");
        if (minorAnimator) minorAnimator->play("damaged");
        bus.EventTrigger(isRed ? EventCenter::GAME_EVENT::MyMinorDamagedByMinor
                               : EventCenter::GAME_EVENT::EnemyMinorDamagedByMinor,
                         numberOf(m, k::Count));
    } else if (type == t::Heal) {
        const std::string count = m.get(k::Count).value_or("");
        if (auto* text = textUnder(healSprite)) text->setText("+" + count);
        if (isRed) bus.EventTrigger(EventCenter::GAME_EVENT::MyMinorHealed, numberOf(m, k::Count));
        // An enemy card healed outside a fight gets its new number but neither sound nor
        // animation.
        if (ChessBoard::isFighting() || isRed) {
            playSound("heal");
            if (minorAnimator) minorAnimator->play("healed");
        }
    } else if (type == t::SkillUsed) {
        if (isRed) bus.EventTrigger(EventCenter::GAME_EVENT::MyMinorUseSkill);
        playSound("skill");
        playParticle("useskill");
        C_useSkill();
    } else if (type == t::Triggered) {
        if (isDestroyed) return;
        playSound("skill");
        C_onTriggered();
    } else if (type == t::SafeMark) {
        // Any value other than True, or a missing one, takes the protection away.
        isProtected = m.get(k::Count) == std::optional<std::string>(proto::value::True);
        if (protection) protection->setLocalScale(isProtected ? 1 : 0);
    } else if (type == t::InitBuff) {
        const std::string id = m.get(k::BuffUuid).value_or("");
        if (m_buffs.count(id)) {
            Log::Assertion("重复的BuffUUID");
            return;
        }
        addBuff(id, BuffInfo{m.get(k::BuffName).value_or(""),
                             m.get(k::BuffDisplay).value_or(""),
                             m.get(k::BuffDescription).value_or(""),
                             {},
                             {}});
    } else if (type == t::TriggerBuff) {
        auto it = m_buffs.find(m.get(k::BuffUuid).value_or(""));
        // An unknown buff is passed over silently here, while disabling one is logged.
        if (it == m_buffs.end()) return;
        if (engine::Node* icon = it->second.buffIcon.get())
            if (auto* anim = icon->getComponentInChildren<engine::Animator>()) anim->setTrigger("trigger");
    } else if (type == t::DisableBuff) {
        auto it = m_buffs.find(m.get(k::BuffUuid).value_or(""));
        if (it == m_buffs.end()) {
            Log::Assertion("删除不存在的BuffUUID");
            return;
        }
        // The icon goes before the entry, since the entry holds the only reference used to find
        // it.
        it->second.destroy();
        m_buffs.erase(it);
    } else if (type == t::Death) {
        // The event carries 1 for the player's card and -1 for an enemy's. It is sent before
        // destroy, after which isRed may no longer be read.
        bus.EventTrigger(EventCenter::GAME_EVENT::MinorDie, isRed ? 1 : -1);
        playSound("death");
        destroy();
    } else if (type == t::Destroy) {
        // Removes the card as Death does, but without the death event or sound.
        destroy();
    } else if (type == t::Action) {
        if (isDestroyed) return;
        playSound("action");
        actionPulse();
    }
}

}  // namespace client
