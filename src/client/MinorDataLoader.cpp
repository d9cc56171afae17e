/*
 * Shows one card record in a view's named children and keeps them in step with it. Binding a
 * record drops the callback on the former one, registers a new one, looks up the pictures and the
 * group name, and fills everything at once. A later change only queues a step for the main thread,
 * where the refresh rewrites the children that the mode selects. Pictures and group name are
 * looked up at binding alone, so a refresh sets the kept ones again.
 */
#include "client/MinorDataLoader.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/Log.h"
#include "core/Loom.h"
#include "data/GameDatabase.h"
#include "engine/Resources.h"
#include "engine/Ui.h"
#include "ui/ResourceLoader.h"
#include "ui/widgets/AnimationText.h"

namespace client {

namespace {

// A picture of the folder, else the fallback of the same folder (which warns when it is missing too).
std::shared_ptr<const engine::Sprite> pictureOr(const std::string& folder, const std::string& name,
                                                const std::string& fallback) {
    if (auto s = engine::resources().loadSprite("Image/" + folder + "/" + name)) return s;
    return ResourceLoader::LoadImage(folder, fallback);
}

// The components of type T at or below the view whose node carries the name.
template <class T>
std::vector<T*> named(engine::Node* view, const std::string& name) {
    std::vector<T*> out;
    for (T* c : view->getComponentsInChildren<T>())
        if (c->node()->name() == name) out.push_back(c);
    return out;
}

// A plain text is one that no animated text shows through.
bool isPlain(engine::Text* t, const std::vector<AnimationText*>& animated) {
    // The text may belong to an animated text on its own node or to one elsewhere that points to
    // it; a plain write to either would overwrite what the animation shows.
    if (t->node()->getComponent<AnimationText>()) return false;
    return std::none_of(animated.begin(), animated.end(), [t](AnimationText* a) { return a->txt_comp == t; });
}

}  // namespace

engine::Color MinorDataLoader::glowColor(int rare) {
    switch (rare) {
        case 1:
            return {0.8, 0.8, 0.8, 1};
        case 2:
            return {0, 1, 0, 1};
        case 3:
            return {0.5, 0, 1, 1};
        case 4:
            return {1, 0.5, 0, 1};
        default:
            return engine::Color::white();
    }
}

void MinorDataLoader::detach() {
    // Has to run before m_data is replaced, since the token belongs to the record that issued it.
    // Zeroing the token makes a second call do nothing.
    if (m_data && m_token) m_data->RemoveValueChangeTrigger(m_token);
    m_token = 0;
}

void MinorDataLoader::setId(MinorDataPtr data, bool AnimLoad) {
    detach();
    m_animLoad = AnimLoad;
    m_data = std::move(data);
    if (m_data) {
        // The callback may run on any thread and after this view is gone: it holds only a handle.
        engine::ComponentRef<MinorDataLoader> self(this);
        m_token = m_data->AddValueChangeTrigger([self] { queueRefresh(self); });
        m_sp = pictureOr("Characters", m_data->Name(), "NoCha");
        m_rareSp = pictureOr("Characters", "rare_" + std::to_string(m_data->Rare()), "rare_1");
        m_groupSp = pictureOr("Views", "group_" + std::to_string(m_data->InGroup()), "NoEnv");
        std::string group = GameDatabase::LoadGroup(m_data->InGroup()).Display;
        in_group = group.empty() ? "无阵营" : group;
    } else {
        m_sp.reset();
        m_rareSp.reset();
        m_groupSp.reset();
    }
    reload();
}

void MinorDataLoader::queueRefresh(engine::ComponentRef<MinorDataLoader> self) {
    // The handle is resolved inside the queued step, so a view destroyed in the meantime is
    // skipped. The step reads the record when it runs: two quick changes queue two refreshes, and
    // both may show the newest values.
    Loom::QueueOnMainThread([self] {
        if (auto* v = self.get()) v->refresh();
    });
}

void MinorDataLoader::valueChanged() {
    queueRefresh(this);
}

void MinorDataLoader::reload() {
    fillTexts(Fill::Both, false);
    fillImages();
}

void MinorDataLoader::refresh() {
    // The animated mode leaves plain texts as the last full fill set them; the other mode touches
    // neither animated texts nor pictures.
    if (m_animLoad) {
        fillTexts(Fill::AnimatedOnly, true);
        fillImages();
        if (m_data)
            for (auto* glow : named<engine::Image>(node(), "glow")) glow->color = glowColor(m_data->Rare());
    } else {
        fillTexts(Fill::PlainOnly, false);
    }
}

void MinorDataLoader::fillTexts(Fill which, bool animateNumbers) {
    const MinorData* d = m_data.get();
    auto number = [d](int v) { return d ? std::to_string(v) : std::string("?"); };
    // The argument is worked out before number is called, so the null test has to stand here as
    // well as in the lambda; without a record the 0 is dropped and "?" shows.
    std::string cooldown = number(d ? d->Cooldown() : 0);
    if (animateNumbers && d && d->Cooldown() == -1) cooldown = "无";

    struct Entry {
        const char* child;
        std::string value;
        bool animated;  // changes through the animation in an animated refresh
    };
    const Entry entries[] = {
        {"name", d ? d->Display() : "无随从", true},
        {"power", number(d ? d->Power() : 0), true},
        {"health", number(d ? d->Health() : 0), true},
        {"cooldown", cooldown, true},
        {"level", number(d ? d->Level() : 0), true},
        {"description", d ? d->Description() : "这个位置没有随从呢", false},
        {"story", d ? d->Story() : "没有角色背景呢", false},
        {"group", in_group, false},
    };

    engine::Node* view = node();
    if (!view) return;
    auto animatedTexts = view->getComponentsInChildren<AnimationText>();
    for (const Entry& e : entries) {
        if (which != Fill::PlainOnly) {
            for (auto* a : named<AnimationText>(view, e.child)) {
                // In an animated refresh a power going from 5 to 7 runs through changeText, while
                // a description, marked false in the table, is replaced at once.
                if (animateNumbers && e.animated)
                    a->changeText(e.value);
                else
                    a->changeTextDirectly(e.value);
                if (!animateNumbers && d && std::string_view(e.child) == "name")
                    Log::Message("reloaded - " + d->Display());
            }
        }
        if (which != Fill::AnimatedOnly) {
            for (auto* t : named<engine::Text>(view, e.child))
                if (isPlain(t, animatedTexts)) t->setText(e.value);
        }
    }
}

void MinorDataLoader::fillImages() {
    engine::Node* view = node();
    if (!view) return;
    for (auto* img : named<engine::Image>(view, "image")) img->setSprite(m_sp);
    for (auto* img : named<engine::Image>(view, "rare")) img->setSprite(m_rareSp);
    for (auto* img : named<engine::Image>(view, "group_image")) img->setSprite(m_groupSp);
}

void MinorDataLoader::onDestroy() {
    // The record is shared and can outlive the view; without this its callback would stay
    // registered and go on queueing steps that find no view.
    detach();
}

}  // namespace client
