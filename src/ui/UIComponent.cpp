/*
 * Loads UI templates into live instances and owns the elements created under each one. LoadLayer
 * filters repeats, and loadFrom finds the template, replaces the old instance, sets the sorting,
 * and then lets the subclass bind its controls. Child elements go through adoptChild on the way in
 * and destroyLater on the way out. There the instance goes at once but the object lives on for a
 * while, so a running handler keeps its object.
 */
#include "ui/UIComponent.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "core/Loom.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Ui.h"
#include "ui/UIFormat.h"
#include "ui/UIManager.h"
#include "ui/UIWindow.h"

std::string simpleTypeName(const std::type_info& t) {
    int status = 0;
    char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string s = (status == 0 && d) ? d : t.name();
    std::free(d);
    // Template arguments are cut before the scope, or the last "::" could lie inside them:
    // "a::Box<b::Item>" becomes "a::Box" and then "Box", not "Item>". If demangling fails, the raw
    // name goes through the same steps.
    if (auto lt = s.find('<'); lt != std::string::npos) s.resize(lt);
    if (auto c = s.rfind("::"); c != std::string::npos) s = s.substr(c + 2);
    return s;
}

UIComponent::~UIComponent() = default;

void UIComponent::Show() {
    if (engine::Node* n = m_instance.get()) n->setLocalScale(1.0);
}

std::string UIComponent::templateName() const {
    return m_templateName.empty() ? className() : m_templateName;
}

engine::Node* UIComponent::parent() const {
    if (engine::Node* p = m_parent.get()) return p;
    // Used when no parent has been set or its reference yields no node.
    return UIManager::rootNode();
}

namespace {
// A template of nodes, not a scene, an animation controller or another kind of file.
bool isNodeTemplate(const engine::Template* t) {
    if (!t) return false;
    const auto& j = t->json();
    return j.is_object() && !j.contains("roots") && !j.contains("states");
}
}  // namespace

void UIComponent::LoadLayer(int id) {
    if (id == m_currentLayer) return;
    m_currentLayer = id;
    loadFrom(id);
}

void UIComponent::loadFrom(int id) {
    const bool window = dynamic_cast<const UIWindow*>(this) != nullptr;
    const std::string name = templateName();
    // The class Error gives "UIPrefab/Error" for id 0 and "UIPrefab/Error_2" for id 2.
    std::string path = std::string(window ? "UIPrefab/" : "UIComponent/") + name;
    if (id != 0) {
        path += '_';
        path += std::to_string(id);
    }

    auto& store = engine::resources();
    if (!store.exists(path)) {
        const std::string text = id == 0
                                     ? ui::format("未找到UI预制件资源{0}！", {name})
                                     : ui::format("未找到UI预制件资源{0}_{1}！", {name, std::to_string(id)});
        const std::string base = baseClassName();
        if (base != name) {
            Log::Message(text);
            m_templateName = base;
            // LoadLayer has already recorded this id and would return at once, so the record is
            // cleared before the retry. The layer stays the same: a miss on "DeckChooser_1" tries
            // "ItemChooser_1". The base name also stays in use for later loads, and a second miss
            // finds both names equal, which ends the recursion with an error.
            m_currentLayer = -1;
            LoadLayer(id);
        } else {
            Log::Error(text);
        }
        return;
    }
    auto tpl = store.loadTemplate(path);
    if (!isNodeTemplate(tpl.get())) {
        Log::Error(ui::format("{0}_{1}资源并不是一个预制件！", {className(), std::to_string(id)}));
        return;
    }

    // The old instance goes only after the new template has been checked, so a missing file or one
    // of the wrong kind leaves the present instance in place.
    if (m_instance.get()) Destroy();

    engine::Node* inst = tpl->instantiate(parent());
    if (!inst) {
        Log::Error(ui::format("{0}_{1}资源并不是一个预制件！", {className(), std::to_string(id)}));
        return;
    }
    m_instance = engine::NodeRef(inst);
    // At scale 0 the instance stays out of sight while its controls are bound; the last line shows
    // it again if the element was showing before a reload.
    inst->setLocalScale(0.0);

    // Order 0 leaves the template's own components as they are. Any other value, such as 10000 for
    // TransitionDoor, gets a canvas that overrides the sorting with that number.
    if (SortOrder() != 0) {
        if (!inst->getComponent<engine::GraphicRaycaster>()) inst->addComponent<engine::GraphicRaycaster>();
        auto* canvas = inst->getComponent<engine::Canvas>();
        if (!canvas) canvas = inst->addComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = SortOrder();
        canvas->sortingLayer = "UI";
    }

    // Destroy has set this flag during a reload, so it is cleared before the subclass sees the new
    // instance.
    m_isDestroyed = false;
    ComponentInit();
    OnInit(inst);
    if (m_isShowing) Show();
}

engine::Node* UIComponent::FindChild(const std::string& path) const {
    engine::Node* inst = m_instance.get();
    engine::Node* n = inst ? inst->find(path) : nullptr;
    if (!n) Log::Error(ui::format("UIWindow在为{0}寻找子组件时发现了错误的路径{1}", {className(), path}));
    return n;
}

engine::Node* UIComponent::findForComponent(const std::string& path) const {
    engine::Node* inst = m_instance.get();
    engine::Node* n = inst ? inst->find(path) : nullptr;
    if (!n) Log::Error(ui::format("UIWindow在为{0}寻找子物体时发现了错误的路径{1}。", {className(), path}));
    return n;
}

void UIComponent::missingComponent(const std::string& path, const std::string& type) const {
    Log::Error(ui::format("UIWindow未找到{0}/{1}的控件{2}。", {className(), path, type}));
}

void UIComponent::setParent(engine::Node* p) {
    m_parent = engine::NodeRef(p);
    // A null parent is recorded but does not move the present instance; the next load then goes
    // under the root.
    if (engine::Node* inst = m_instance.get(); inst && p) inst->setParent(p);
}

void UIComponent::setLocation(engine::Node* p, engine::Vec2 location) {
    setParent(p);
    if (engine::Node* inst = m_instance.get()) inst->setLocalPosition({location.x, location.y, 0});
}

void UIComponent::Destroy() {
    // The subclass is told first, while its nodes can still be reached through the instance.
    OnDestroy();
    m_isDestroyed = true;
    if (engine::Node* inst = m_instance.get()) {
        // Gone for the caller at once; the engine frees it at the end of the frame, so an element
        // may destroy itself from its own handler.
        inst->setLocalScale(0.0);
        inst->setActive(false);
        if (engine::Engine* e = inst->engine()) e->destroy(inst);
    }
    m_instance = {};
}

void UIComponent::adoptChild(std::unique_ptr<UIComponent> c, engine::Node* p) {
    UIComponent* raw = c.get();
    m_childComponents.push_back(std::move(c));
    // Loading comes before placing, because setLocation can only move an existing instance; the
    // element therefore starts under the root canvas.
    raw->LoadLayer(0);
    if (p) raw->setLocation(p, {0, 0});
    raw->Show();
}

UIComponent* UIComponent::CreateUIComponent(const std::string& name, engine::Node* p) {
    auto c = makeUIComponent(name);
    if (!c) {
        Log::Error("Unknown UI element class " + name);
        return nullptr;
    }
    UIComponent* raw = c.get();
    adoptChild(std::move(c), p);
    return raw;
}

void UIComponent::DestoryAllChildComponent() {
    // The list is taken out first, so an OnDestroy that changes this element's children does not
    // disturb the loop over the old ones.
    auto list = std::move(m_childComponents);
    m_childComponents.clear();
    destroyLater(std::move(list));
}

void UIComponent::DestroyChildComponents(const std::vector<UIComponent*>& which) {
    std::vector<std::unique_ptr<UIComponent>> gone;
    auto keep = m_childComponents.begin();
    // Kept elements move forward over the gaps in their old order. With A, B, C and B to go, C
    // moves into the second slot and erase trims the third. An element that has not shifted is
    // moved onto itself, which unique_ptr allows.
    for (auto& c : m_childComponents) {
        if (std::find(which.begin(), which.end(), c.get()) != which.end())
            gone.push_back(std::move(c));
        else
            *keep++ = std::move(c);
    }
    m_childComponents.erase(keep, m_childComponents.end());
    destroyLater(std::move(gone));
}

void UIComponent::destroyLater(std::vector<std::unique_ptr<UIComponent>> list) {
    // Shared ownership lets the queued callback be copied while it keeps the objects alive.
    // Without a dispatcher they are freed when this function returns.
    auto held = std::make_shared<std::vector<std::unique_ptr<UIComponent>>>(std::move(list));
    for (auto& c : *held)
        if (!c->isDestroyed()) c->Destroy();
    // The objects go at the next frame, not now: the call may come from a handler of one of them
    // (a tile's own button rebuilding its list), which still runs on it after this returns.
    if (Loom::hasDispatcher()) Loom::QueueOnMainThread([held] {});
}

namespace {
std::map<std::string, std::unique_ptr<UIComponent> (*)()>& factories() {
    // Built at the first call, so registration works even during static initialization.
    static std::map<std::string, std::unique_ptr<UIComponent> (*)()> f;
    return f;
}
}  // namespace

void registerUIComponent(const std::string& name, std::unique_ptr<UIComponent> (*make)()) {
    // A second registration under the same name replaces the first.
    factories()[name] = make;
}

std::unique_ptr<UIComponent> makeUIComponent(const std::string& name) {
    auto it = factories().find(name);
    return it == factories().end() ? nullptr : it->second();
}
