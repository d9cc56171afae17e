/*
 * Turns a level's parsed data into the things that run it: an opponent record, a story scene
 * script and an in-battle overlay script. onLevelStart prepares the scene, and its fight step
 * hands the opponent, the overlay and a new rule pack to the dialogue window. The overlay
 * interpreter walks its steps in order and passes window changes and the reward to the main
 * thread. Scripts share ownership of the level data, which lets them keep plain pointers to the
 * step lists inside it. Data that can't be loaded shows up as null, and each entry point checks
 * for that before doing anything.
 */
#include "story/levels/StoryLevel.h"

#include <map>
#include <mutex>

#include "core/EventCenter.h"
#include "core/Log.h"
#include "data/GameDatabase.h"
#include "menus/common/DeckChooser.h"
#include "menus/common/GetObject.h"
#include "server/ai/AIEnemy.h"
#include "story/LevelChooseInC1.h"
#include "story/LevelChooseInC2.h"
#include "story/StoryServices.h"
#include "ui/UIManager.h"
#include "ui/system/EcoController.h"

// Turns the loader's exception into a log line and a null result, so callers test the pointer
// instead of catching.
std::shared_ptr<const LevelData> StoryLevel::data() const {
    try {
        return loadLevelData(levelName());
    } catch (const LevelDataError& e) {
        Log::Error(e.what());
        return nullptr;
    }
}

// Builds a new opponent on each call: hero and life first, then each card class with its number of
// copies. An entry of a class with 2 copies becomes one addMinors call with 2.
std::shared_ptr<server::AIEnemy> StoryLevel::Enemy() {
    auto d = data();
    if (!d) return nullptr;
    auto e = std::make_shared<server::AIEnemy>(d->opponent.hero, d->opponent.life);
    for (const auto& [card, copies] : d->opponent.cards) e->addMinors(card, copies);
    return e;
}

// Reads the description from the opponent object itself, so what the icon shows and what is fought
// come from the same data. Without an opponent the description is empty.
LevelIcon::Opponent StoryLevel::describeOpponent() {
    auto e = GetEnemy();
    if (!e) return {};
    return {e->getUserId(), e->getLife(), e->getDeck()};
}

// The script has to be prepared before either branch, since both the direct run and the deck
// chooser's confirmation run what was prepared here. Returns without effect when the data or the
// dialogue window is absent.
void StoryLevel::onLevelStart() {
    auto d = data();
    if (!d) return;
    auto* story = UIManager::Instance().GetWindow<StoryDialogue>();
    if (!story) return;
    story->PrepareScript(storyScript());
    if (d->deck)
        story->RunScript();
    else
        UIManager::Instance().ShowWindow<DeckChooser>();  // its confirmation runs the scene
}

Dialogue::Script StoryLevel::battleScript() const {
    // One object per level class, made from the level's data (made again only if the data was read
    // again, which only tests do).
    static std::mutex lock;
    static std::map<std::string, std::pair<std::shared_ptr<const LevelData>, Dialogue::Script>> scripts;
    auto d = data();
    if (!d) return nullptr;
    // The map is shared by all levels, so the lookup and the possible rebuild happen under one
    // lock. The data is fetched before the lock is taken.
    std::lock_guard<std::mutex> lk(lock);
    // A first lookup creates an entry with a null data pointer. That differs from d, so the script
    // is built; later calls with the same data object get the stored one.
    auto& [madeFrom, script] = scripts[levelName()];
    if (madeFrom != d) {
        madeFrom = d;
        script = overlayScript(d, &d->battle);
    }
    return script;
}

Dialogue::Script StoryLevel::overlayScript(std::shared_ptr<const LevelData> d,
                                           const std::vector<LevelData::OverlayOp>* ops) {
    // ops points into *d, so d is captured as well to keep the list alive for as long as the
    // script exists. A caller must pass a list that belongs to d.
    return [d, ops](Dialogue& o) { runOverlay(o, *ops, d); };
}

namespace {

// A window by its simple class name among those made so far.
UIWindow* windowNamed(const std::string& name) {
    for (UIWindow* w : UIManager::Instance().windowOrder())
        if (!w->isDestroyed() && name == w->className()) return w;
    return nullptr;
}

// One main-thread step of the overlay: windows and objects of windows hidden or shown, a window
// closed through its Escape, or every window hidden.
void mainStep(const LevelData::OverlayOp& op) {
    using O = LevelData::OverlayOp;
    auto& ui = UIManager::Instance();
    if (op.main == O::HideAll) {
        ui.HideAll();
        return;
    }
    for (const std::string& target : op.targets) {
        const auto slash = target.find('/');
        if (slash == std::string::npos) {
            if (op.main == O::Close) {
                // Closing looks only among existing windows: one that was not made yet, or isn't
                // showing, is left alone.
                if (UIWindow* w = windowNamed(target); w && w->IsShowing()) w->OnEscape();
            } else if (op.main == O::Show) {
                storyServices().show(target);
            } else {
                storyServices().hide(target);
            }
            continue;
        }
        UIWindow* w = windowNamed(target.substr(0, slash));
        // Splits at the first slash, so "A/b/c" looks for "b/c" inside window A. A window without
        // an instance counts as not found; the step is logged and the remaining targets are still
        // handled.
        engine::Node* n = w && w->instance() ? w->instance()->findDeep(target.substr(slash + 1)) : nullptr;
        if (!n) {
            Log::Assertion("overlay step: no " + target);
            continue;
        }
        const engine::Vec3 s = n->localScale();
        n->setLocalScale(op.main == O::Show ? engine::Vec3{1, 1, s.z} : engine::Vec3{0, 0, 0});
    }
}

}  // namespace

// Runs the steps strictly in list order. The window and reward steps are queued through
// ownActionOnMainThread rather than called here, because they touch the interface.
void StoryLevel::runOverlay(Dialogue& o, const std::vector<LevelData::OverlayOp>& ops,
                            const std::shared_ptr<const LevelData>& d) {
    using O = LevelData::OverlayOp;
    for (const O& op : ops) {
        switch (op.kind) {
            case O::MoveDialogue:
                o.moveDialogue(op.n[0], op.n[1]);
                break;
            case O::ShowBlocker:
                o.ShowBlocker();
                break;
            case O::HideBlocker:
                o.HideBlocker();
                break;
            case O::ShowDialogue:
                o.ShowDialogue(op.text);
                break;
            case O::HideDialogue:
                o.HideDialogue();
                break;
            case O::Lighting:
                o.lighting(op.n[0], op.n[1], op.n[2], op.n[3]);
                break;
            case O::Talk:
                o.talk(op.text);
                break;
            case O::WaitMessage:
                o.waitMessage(op.text);
                break;
            case O::WaitSystemEvent:
                o.waitSystemEvent(op.event, op.text);
                break;
            case O::WaitQueueClear:
                o.waitQueueClear();
                break;
            case O::WaitRoundEnd:
                o.waitRoundEnd();
                break;
            case O::GameEnd: {
                Dialogue* self = &o;  // the overlay lives for the whole run
                // Wraps an end-of-game list as a callable, or gives a null function for an empty
                // list so that waitGameEnd can tell there are no lines. The raw list pointer stays
                // valid because d is captured next to it.
                auto lines = [self, d](const std::vector<O>* l) -> std::function<void()> {
                    if (l->empty()) return nullptr;
                    return [self, d, l] { runOverlay(*self, *l, d); };
                };
                o.waitGameEnd(lines(&d->win), lines(&d->lose));
                break;
            }
            case O::Reward:
                o.ownActionOnMainThread([d] { payReward(*d); });
                break;
            case O::Main:
                // The step is captured by value, so the queued action doesn't depend on the loop's
                // reference.
                o.ownActionOnMainThread([op] { mainStep(op); });
                break;
        }
    }
}

// Pays the full reward once and only the replay experience afterwards. A level without a reward
// pays nothing.
void StoryLevel::payReward(const LevelData& d) {
    if (!d.reward) return;
    const LevelData::Reward& r = *d.reward;
    // The unlock call both records the clear and tells whether it was new, so it must run exactly
    // once per payment and before anything is granted. The flag is used only when no level name is
    // given.
    const bool first =
        r.unlock.empty() ? GameDatabase::UnlockCommon(r.flag) : GameDatabase::UnlockLevel(r.unlock);
    auto& eco = EcoController::Instance();
    if (!first) {
        // A replay with replayExp 20 would give 20 experience and no coins, cards or window; with
        // 0 it changes nothing.
        if (r.replayExp) eco.ChangeExp(r.replayExp);
        return;
    }
    if (!r.chapter.empty()) GameDatabase::UnlockChpater(r.chapter);
    for (int card : r.cards) GameDatabase::gainCard(card);
    if (r.hero) GameDatabase::UnlockUserCards(r.hero);
    eco.ChangeCoin(kRewardCoins);
    eco.ChangeExp(kRewardExp);
    if (!r.finishEvent.empty())
        EventCenter::Instance().EventTrigger(EventCenter::USERINFO_EVENT::FinishLevel, r.finishEvent);
    UIManager::Instance().ShowWindow<GetObject>();
}

void StoryLevel::closeLevel(const std::shared_ptr<const LevelData>& d, bool won) {
    auto& ui = UIManager::Instance();
    if (d->closing == "LevelChooseInC1") {
        ui.ShowWindow<LevelChooseInC1>();
    } else if (d->closing == "LevelChooseInC2") {
        // The order of the tests matters: UnlockCommon sets the one-time flag, so it comes last. A
        // lost battle or an empty tour list stops the chain earlier and leaves the flag unused for
        // a later win.
        ui.ShowWindow<LevelChooseInC2>();
    } else if (d->closing == "tour" && won && !d->tour.empty() && GameDatabase::UnlockCommon(kTourFlag)) {
        Dialogue* o = ui.GetWindow<Dialogue>();
        o->PrepareScript(overlayScript(d, &d->tour));
        o->RunScript();
    }
}

// Everything that depends on the icon is fetched here, before the script runs. The returned
// function captures those values and not this, so it still works after the icon is destroyed.
StoryDialogue::Script StoryLevel::storyScript() {
    auto d = data();
    if (!d) return nullptr;
    auto enemy = GetEnemy();
    auto battle = battleScript();
    PackFactory make = packFactory();
    return [d, enemy, battle, make](StoryDialogue& s) {
        // Holds the result of the latest fight. It starts false, so an ifWon step placed before
        // any fight is skipped.
        bool won = false;
        using S = LevelData::StoryOp;
        // A named std::function because ifWon steps nest: it calls itself on the inner list, and
        // the reference captures make the nested run share the same won.
        std::function<void(const std::vector<S>&)> run = [&](const std::vector<S>& ops) {
            for (const S& op : ops) switch (op.kind) {
                    case S::Bg:
                        s.changeBackGroundDirectly(op.name);
                        break;
                    case S::Enter:
                        s.CharacterIntoScene(op.name, op.side == LevelData::Side::Player);
                        break;
                    case S::Leave:
                        s.CharacterLeaveScene(op.side == LevelData::Side::Player);
                        break;
                    case S::Say:
                        // No side means a speaker given by plate text; otherwise the line belongs
                        // to the character on the left or right.
                        if (op.side == LevelData::Side::None)
                            s.talk(op.name, op.text);
                        else
                            s.talk(op.side == LevelData::Side::Player, op.text);
                        break;
                    case S::Line:
                        s.talk(op.text);
                        break;
                    case S::Fight:
                        // make(d) builds a new pack for each fight, so no rule state carries over
                        // from an earlier one, while the opponent record is shared. Levels without
                        // a fixed deck use the overload that takes none.
                        won = d->deck ? s.fight(*d->deck, enemy, battle, make(d))
                                      : s.fight(enemy, battle, make(d));
                        break;
                    case S::IfWon:
                        if (won) run(op.then);
                        break;
                    case S::Close:
                        // Captures won by value: the action gets the result as it stood at this
                        // step, and doesn't refer to a local variable of the script.
                        s.ownAction([d, won] { closeLevel(d, won); });
                        break;
                }
        };
        run(d->story);
    };
}
