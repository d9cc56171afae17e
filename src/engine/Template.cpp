/*
 * Turns JSON node trees into live nodes, copies live subtrees and loads scenes. Building takes two
 * passes: the first creates nodes and components and notes which JSON object belongs to which
 * component, the second lets a JsonFieldReader fill the fields once the tree stands, so a
 * reference may name a node that comes later in the file. Cloning follows the same plan: copyNodes
 * makes the copies and the old-to-new maps, then FieldCapture reads a source component and
 * FieldApply writes its copy, matched by the order in which fields() visits. Both paths yield a
 * detached tree, which place() or the scene loader then hands to a parent or the engine.
 */
#include "engine/Template.h"

#include <map>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Fields.h"
#include "engine/JsonValues.h"
#include "engine/Registry.h"
#include "engine/Resources.h"

namespace engine {

using nlohmann::json;

void FieldVisitor::unknownName(std::string_view field, const std::string& value) {
    EngineLog::error("Unknown value " + value + " of the field " + std::string(field));
}

namespace {

// Reads fields from one component's JSON object; references are paths from the template's root.
class JsonFieldReader final : public FieldVisitor {
  public:
    // Keeps a reference to obj, so the JSON must outlive the reader. root is the node that "ref"
    // paths start from, not the node that holds the component; where is the prefix for log
    // messages.
    JsonFieldReader(const json& obj, Node* root, std::string where)
        : obj_(obj), root_(root), where_(std::move(where)) {}

    void field(std::string_view n, bool& v) override { scalar(n, v, &json::is_boolean); }
    // is_number accepts whole numbers and fractions alike, so 2.7 read into an int field is cut to
    // 2 rather than refused.
    void field(std::string_view n, int& v) override { scalar(n, v, &json::is_number); }
    void field(std::string_view n, double& v) override { scalar(n, v, &json::is_number); }
    void field(std::string_view n, float& v) override { scalar(n, v, &json::is_number); }
    void field(std::string_view n, std::string& v) override { scalar(n, v, &json::is_string); }
    void field(std::string_view n, Vec2& v) override { shaped(n, v); }
    void field(std::string_view n, Vec3& v) override { shaped(n, v); }
    void field(std::string_view n, Color& v) override { shaped(n, v); }
    void field(std::string_view n, std::vector<int>& v) override { list(n, v, &json::is_number); }
    void field(std::string_view n, std::vector<double>& v) override { list(n, v, &json::is_number); }
    void field(std::string_view n, std::vector<std::string>& v) override { list(n, v, &json::is_string); }
    void field(std::string_view n, std::vector<Vec3>& v) override {
        const json* j = get(n);
        if (!j) return;
        if (!j->is_array()) return bad(n);
        // The points gather in a local list and replace v at the end, so one bad entry leaves the
        // field's former value whole.
        std::vector<Vec3> out;
        for (auto& e : *j) {
            Vec3 p;
            if (!jv::read(e, p)) return bad(n);
            out.push_back(p);
        }
        v = std::move(out);
    }
    // An absent key keeps the current reference, while null or an unresolved path sets it to none.
    void field(std::string_view n, NodeRef& v) override {
        if (const json* j = get(n)) v = NodeRef(node(n, *j));
    }
    void field(std::string_view n, std::vector<NodeRef>& v) override {
        const json* j = get(n);
        if (!j) return;
        if (!j->is_array()) return bad(n);
        // Unlike the number and string lists, a bad entry here does not reject the list: it
        // becomes an empty reference, so the other entries keep their positions. Three entries
        // with a bad second one give [a, none, c].
        v.clear();
        for (auto& e : *j) v.emplace_back(node(n, e));
    }
    // Accepts "path", {"template": "path"} or null, which clears the field. The template is loaded
    // here but not built. When it is missing, the path stays in the field with an empty tpl, and a
    // warning rather than an error is logged.
    void field(std::string_view n, TemplateRef& v) override {
        const json* j = get(n);
        if (!j) return;
        std::string path;
        if (j->is_string())
            path = j->get<std::string>();
        else if (j->is_object() && j->contains("template") && (*j)["template"].is_string())
            path = (*j)["template"].get<std::string>();
        else if (j->is_null()) {
            v = {};
            return;
        } else
            return bad(n);
        v.path = path;
        v.tpl = resources().loadTemplate(path);
        if (!v.tpl)
            EngineLog::warning(where_ + ": template " + path + " of field " + std::string(n) + " not found");
    }

  protected:
    // Pick chooses a component on the target node when the JSON names no type; Accept tells
    // whether a component found by type name fits the field. component() applies both.
    void componentField(std::string_view n, Component*& c, Pick pick, Accept accept) override {
        if (const json* j = get(n)) c = component(n, *j, pick, accept);
    }
    void componentListField(std::string_view n, std::vector<Component*>& cs, Pick pick,
                            Accept accept) override {
        const json* j = get(n);
        if (!j) return;
        if (!j->is_array()) return bad(n);
        // As with node lists, an entry that can't be resolved stays as a null pointer, so the list
        // keeps the length of the JSON array.
        cs.clear();
        for (auto& e : *j) cs.push_back(component(n, e, pick, accept));
    }

  private:
    // Null means the key is absent, and callers then leave the field at its present value. A key
    // holding JSON null still returns a pointer, so reference fields can treat it as "none" while
    // scalar fields report the wrong kind.
    const json* get(std::string_view n) const {
        auto it = obj_.find(n);
        return it == obj_.end() ? nullptr : &*it;
    }
    void bad(std::string_view n) const {
        EngineLog::error(where_ + ": field " + std::string(n) + " has the wrong kind of value");
    }
    // The kind is tested before get<T>() because the JSON library throws on a mismatch; a wrong
    // value is thus logged and the field keeps its default.
    template <class T>
    void scalar(std::string_view n, T& v, bool (json::*is)() const noexcept) {
        const json* j = get(n);
        if (!j) return;
        if (!((*j).*is)()) return bad(n);
        v = j->get<T>();
    }
    template <class T>
    void shaped(std::string_view n, T& v) {
        const json* j = get(n);
        if (j && !jv::read(*j, v)) bad(n);
    }
    // All or nothing: for a list of numbers, [1, "x", 3] logs an error and leaves v as it was.
    template <class T>
    void list(std::string_view n, std::vector<T>& v, bool (json::*is)() const noexcept) {
        const json* j = get(n);
        if (!j) return;
        if (!j->is_array()) return bad(n);
        std::vector<T> out;
        for (auto& e : *j) {
            if (!(e.*is)()) return bad(n);
            out.push_back(e.get<T>());
        }
        v = std::move(out);
    }
    // Resolves {"ref": "Board/Cell"} from root_. JSON null is a deliberate "none" and passes
    // without a message; a wrong shape or an unknown path is logged, and both give null.
    Node* node(std::string_view n, const json& j) const {
        if (j.is_null()) return nullptr;
        if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) {
            bad(n);
            return nullptr;
        }
        const std::string path = j["ref"].get<std::string>();
        Node* target = root_->find(path);
        if (!target)
            EngineLog::error(where_ + ": field " + std::string(n) + " names the missing node " + path);
        return target;
    }
    // With a "component" string, the first component on the target that has that type name and
    // passes accept is taken; without one, pick decides. A null target returns early, since node()
    // has already logged anything worth logging.
    Component* component(std::string_view n, const json& j, Pick pick, Accept accept) const {
        Node* target = node(n, j);
        if (!target) return nullptr;
        Component* c = nullptr;
        if (j.contains("component") && j["component"].is_string()) {
            const std::string type = j["component"].get<std::string>();
            for (auto& comp : target->components())
                if (comp->typeName() == type && accept(comp.get())) {
                    c = comp.get();
                    break;
                }
        } else {
            c = pick(target);
        }
        // A target was found, so j holds a string under "ref" and reading it again for the message
        // can't throw.
        if (!c)
            EngineLog::error(where_ + ": field " + std::string(n) + ": no such component on " +
                             j["ref"].get<std::string>());
        return c;
    }

    const json& obj_;
    Node* root_;
    std::string where_;
};

using Captured = std::variant<bool, int, double, float, std::string, Vec2, Vec3, Color, std::vector<int>,
                              std::vector<double>, std::vector<std::string>, std::vector<Vec3>, NodeRef,
                              std::vector<NodeRef>, TemplateRef, Component*, std::vector<Component*>>;

// Records a component's fields in order.
class FieldCapture final : public FieldVisitor {
  public:
    // Names are dropped: a value's index is its identity. A component's fields() must therefore
    // visit the same fields in the same order on the source and on the copy.
    std::vector<Captured> values;
    void field(std::string_view, bool& v) override { values.emplace_back(v); }
    void field(std::string_view, int& v) override { values.emplace_back(v); }
    void field(std::string_view, double& v) override { values.emplace_back(v); }
    void field(std::string_view, float& v) override { values.emplace_back(v); }
    void field(std::string_view, std::string& v) override { values.emplace_back(v); }
    void field(std::string_view, Vec2& v) override { values.emplace_back(v); }
    void field(std::string_view, Vec3& v) override { values.emplace_back(v); }
    void field(std::string_view, Color& v) override { values.emplace_back(v); }
    void field(std::string_view, std::vector<int>& v) override { values.emplace_back(v); }
    void field(std::string_view, std::vector<double>& v) override { values.emplace_back(v); }
    void field(std::string_view, std::vector<std::string>& v) override { values.emplace_back(v); }
    void field(std::string_view, std::vector<Vec3>& v) override { values.emplace_back(v); }
    void field(std::string_view, NodeRef& v) override { values.emplace_back(v); }
    void field(std::string_view, std::vector<NodeRef>& v) override { values.emplace_back(v); }
    void field(std::string_view, TemplateRef& v) override { values.emplace_back(v); }

  protected:
    // The pointer stored here still leads to the source's component; FieldApply redirects it
    // later.
    void componentField(std::string_view, Component*& c, Pick, Accept) override { values.emplace_back(c); }
    void componentListField(std::string_view, std::vector<Component*>& cs, Pick, Accept) override {
        values.emplace_back(cs);
    }
};

// Writes captured fields into a copy, pointing references inside the copied subtree at the copies.
class FieldApply final : public FieldVisitor {
  public:
    // Holds references to the captured values and both maps, which must outlive this object. The
    // maps must be complete before the first field is applied, or references to nodes not yet
    // copied would keep pointing at the originals.
    FieldApply(const std::vector<Captured>& values, const std::map<const Node*, Node*>& nodes,
               const std::map<const Component*, Component*>& comps)
        : values_(values), nodes_(nodes), comps_(comps) {}

    void field(std::string_view, bool& v) override { take(v); }
    void field(std::string_view, int& v) override { take(v); }
    void field(std::string_view, double& v) override { take(v); }
    void field(std::string_view, float& v) override { take(v); }
    void field(std::string_view, std::string& v) override { take(v); }
    void field(std::string_view, Vec2& v) override { take(v); }
    void field(std::string_view, Vec3& v) override { take(v); }
    void field(std::string_view, Color& v) override { take(v); }
    void field(std::string_view, std::vector<int>& v) override { take(v); }
    void field(std::string_view, std::vector<double>& v) override { take(v); }
    void field(std::string_view, std::vector<std::string>& v) override { take(v); }
    void field(std::string_view, std::vector<Vec3>& v) override { take(v); }
    // The source's reference is written first and then redirected; if take() fails, the copy keeps
    // its own default and nothing is mapped.
    void field(std::string_view, NodeRef& v) override {
        if (take(v)) v = mapNode(v);
    }
    void field(std::string_view, std::vector<NodeRef>& v) override {
        if (take(v))
            for (auto& r : v) r = mapNode(r);
    }
    void field(std::string_view, TemplateRef& v) override { take(v); }

  protected:
    void componentField(std::string_view, Component*& c, Pick, Accept accept) override {
        if (take(c)) c = mapComp(c, accept);
    }
    void componentListField(std::string_view, std::vector<Component*>& cs, Pick, Accept accept) override {
        if (take(cs))
            for (auto& c : cs) c = mapComp(c, accept);
    }

  private:
    // Hands out the next captured value. The index moves on even when the type differs, so a
    // mismatch loses one field and does not shift those after it. With [5, "a"] captured, an int
    // field gets 5 and the string field after it "a"; a third field finds nothing left and stays
    // unchanged.
    template <class T>
    bool take(T& v) {
        if (i_ >= values_.size()) return false;
        if (auto* p = std::get_if<T>(&values_[i_++])) {
            v = *p;
            return true;
        }
        return false;
    }
    // A target outside the copied subtree has no entry in the map, so the copy shares that
    // reference with the source. An empty reference comes back unchanged in the same way.
    NodeRef mapNode(const NodeRef& r) const {
        Node* n = r.get();
        auto it = nodes_.find(n);
        return it == nodes_.end() ? r : NodeRef(it->second);
    }
    // Three outcomes: a component outside the subtree is kept, one inside becomes its copy, and
    // one whose copy was left out becomes null rather than leading back into the source. accept is
    // asked again because the caller will treat the pointer as the field's own type.
    Component* mapComp(Component* c, Accept accept) const {
        auto it = comps_.find(c);
        if (it == comps_.end()) return c;
        return it->second && accept(it->second) ? it->second : nullptr;
    }
    const std::vector<Captured>& values_;
    const std::map<const Node*, Node*>& nodes_;
    const std::map<const Component*, Component*>& comps_;
    size_t i_ = 0;
};

// A component whose fields are still to be read. obj points into the parsed JSON, so that document
// must stay alive until the second pass is over.
struct Pending {
    Component* component;
    const json* obj;
};

// State of one template's build. A nested template gets a context of its own, so its pending
// fields resolve against its own root and its messages carry its own path.
struct BuildContext {
    std::string path;
    std::vector<Pending> pending;
    int depth = 0;
};

// Stops templates that contain themselves, directly or in a circle, from recursing without end.
// The outermost build has depth 0 and nesting is refused at depth 16, so 16 levels may lie below
// it. Plain children don't count.
constexpr int kMaxNesting = 16;

// Declared ahead because buildNested and buildInto call each other.
void buildInto(Node& n, const json& j, BuildContext& ctx);

// The caller must have checked that "template" is a string. Returns a finished subtree with its
// fields already read, or null after logging, in which case the caller skips that child.
std::shared_ptr<Node> buildNested(const json& j, BuildContext& ctx) {
    const std::string path = j["template"].get<std::string>();
    if (ctx.depth >= kMaxNesting) {
        EngineLog::error("Template " + ctx.path + ": templates nested too deep at " + path);
        return nullptr;
    }
    auto t = resources().loadTemplate(path);
    if (!t) {
        EngineLog::error("Template " + ctx.path + ": nested template " + path + " not found");
        return nullptr;
    }
    BuildContext inner{t->path(), {}, ctx.depth + 1};
    // buildInto doesn't read "name", so the name must be given when the node is created.
    auto node = Node::create(t->rootName());
    buildInto(*node, t->json(), inner);
    // Read here, with the nested node as root, so the template's references mean the same wherever
    // it is placed. t is still held, which keeps the JSON behind p.obj alive.
    for (auto& p : inner.pending) {
        JsonFieldReader r(*p.obj, node.get(), inner.path);
        p.component->fields(r);
    }
    return node;
}

// The node's list under the key; none when absent, and an error when it is not a list.
const json* listOf(const Node& n, const json& j, const char* key, const BuildContext& ctx) {
    auto it = j.find(key);
    if (it == j.end()) return nullptr;
    if (!it->is_array()) {
        EngineLog::error("Template " + ctx.path + ": \"" + key + "\" of " + n.name() + " is not a list");
        return nullptr;
    }
    return &*it;
}

// Creates and attaches the components but leaves their fields to the second pass. A faulty entry
// is logged and skipped; the rest of the list still loads.
void buildComponents(Node& n, const json& j, BuildContext& ctx) {
    const json* list = listOf(n, j, "components", ctx);
    if (!list) return;
    for (auto& cj : *list) {
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
            EngineLog::error("Template " + ctx.path + ": a component of " + n.name() + " has no type");
            continue;
        }
        const std::string type = cj["type"].get<std::string>();
        auto c = components().create(type);
        if (!c) {
            EngineLog::error("Template " + ctx.path + ": unknown component " + type + " on " + n.name());
            continue;
        }
        // "enabled" is handled here rather than by the field reader, and before attaching, so the
        // component joins the node in its final state. It is ignored on components that aren't
        // behaviours.
        if (auto* b = dynamic_cast<Behaviour*>(c.get());
            b && cj.contains("enabled") && cj["enabled"].is_boolean())
            b->setEnabled(cj["enabled"].get<bool>());
        Component* raw = n.attachComponent(std::move(c));
        // The node owns the component; raw stays valid because the tree under construction keeps
        // the node.
        ctx.pending.push_back({raw, &cj});
    }
}

// Fills a node that the caller has already created and named. When j is not an object the node
// stays bare: "children": [3] logs an error and still yields one empty child called "Node".
void buildInto(Node& n, const json& j, BuildContext& ctx) {
    if (!j.is_object()) {
        EngineLog::error("Template " + ctx.path + ": a node is not a JSON object");
        return;
    }
    if (auto it = j.find("active"); it != j.end() && it->is_boolean()) n.setActive(it->get<bool>());
    if (auto it = j.find("rect"); it != j.end()) applyRect(n, *it);
    buildComponents(n, j, ctx);
    const json* kids = listOf(n, j, "children", ctx);
    if (!kids) return;
    for (auto& cj : *kids) {
        if (cj.is_object() && cj.contains("template") && cj["template"].is_string()) {
            auto sub = buildNested(cj, ctx);
            if (!sub) continue;
            // The finished subtree joins its parent first; then the name, active flag and rect
            // given beside "template" override the template's own. A rect given here changes just
            // the keys it lists. "children" beside "template" is not read.
            Node* child = n.addChild(sub);
            if (auto nm = cj.find("name"); nm != cj.end() && nm->is_string())
                child->setName(nm->get<std::string>());
            if (auto a = cj.find("active"); a != cj.end() && a->is_boolean())
                child->setActive(a->get<bool>());
            if (auto r = cj.find("rect"); r != cj.end()) applyRect(*child, *r);
            // Components listed beside the template join its root; their references are paths from
            // this template's root, like every other field here.
            buildComponents(*child, cj, ctx);
            continue;
        }
        std::string name = "Node";
        if (cj.is_object())
            if (auto nm = cj.find("name"); nm != cj.end() && nm->is_string()) name = nm->get<std::string>();
        Node* child = n.createChild(std::move(name));
        buildInto(*child, cj, ctx);
    }
}

// Runs both passes for an outermost template or a scene. On return no field is pending, so nothing
// in the tree still needs j.
std::shared_ptr<Node> buildTree(const json& j, const std::string& path) {
    BuildContext ctx{path, {}, 0};
    std::string name = "Node";
    if (j.is_object())
        if (auto nm = j.find("name"); nm != j.end() && nm->is_string()) name = nm->get<std::string>();
    auto root = Node::create(std::move(name));
    buildInto(*root, j, ctx);
    for (auto& p : ctx.pending) {
        JsonFieldReader r(*p.obj, root.get(), path);
        p.component->fields(r);
    }
    return root;
}

// With neither parent nor current engine there is nowhere to put the tree: the error is logged,
// null is returned and the tree is released with n.
Node* place(std::shared_ptr<Node> n, Node* parent) {
    if (parent) return parent->addChild(std::move(n));
    Engine* e = Engine::current();
    if (!e) {
        EngineLog::error("Instantiate without a parent needs a running engine");
        return nullptr;
    }
    return e->addRoot(std::move(n));
}

// First pass of a clone: copies structure and layout, creates fresh components and records
// old-to-new pairs, but leaves their fields to cloneTree, since a field may refer to a part of the
// tree not yet copied.
std::shared_ptr<Node> copyNodes(const Node& src, std::map<const Node*, Node*>& nodes,
                                std::vector<std::pair<Component*, Component*>>& comps) {
    auto n = Node::create(src.name());
    n->setActive(src.activeSelf());
    n->setAnchors(src.anchorMin(), src.anchorMax());
    n->setPivot(src.pivot());
    n->setSizeDelta(src.sizeDelta());
    n->setAnchoredPosition(src.anchoredPosition());
    n->setLocalZ(src.localZ());
    n->setLocalScale(src.localScale());
    nodes[&src] = n.get();
    for (auto& c : src.components()) {
        const std::string type = c->typeName();
        auto copy = type.empty() ? nullptr : components().create(type);
        if (!copy) {
            EngineLog::warning("Clone of " + src.name() +
                               ": a component of an unregistered class is left out");
            // The pair is recorded with a null copy so that mapComp can tell "inside the subtree
            // but left out" from "outside the subtree".
            comps.emplace_back(c.get(), nullptr);
            continue;
        }
        if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->enabled())
            dynamic_cast<Behaviour*>(copy.get())->setEnabled(false);
        comps.emplace_back(c.get(), n->attachComponent(std::move(copy)));
    }
    // Children already destroyed but still in the list are not carried into the copy.
    for (auto& ch : src.children())
        if (!ch->destroyed()) n->addChild(copyNodes(*ch, nodes, comps));
    return n;
}

}  // namespace

// Keys are applied in the order of this code, not of the JSON, and an absent key leaves the node's
// value alone. Where two keys touch the same value the later call wins: "size" comes after
// "sizeDelta", "position" after "pos", and "z" after "position".
void applyRect(Node& n, const json& r) {
    if (!r.is_object()) {
        EngineLog::error("The rect of " + n.name() + " is not a JSON object");
        return;
    }
    auto v2 = [&](const char* key, auto set) {
        auto it = r.find(key);
        if (it == r.end()) return;
        Vec2 v;
        if (jv::read(*it, v))
            set(v);
        else
            EngineLog::error("Rect value " + std::string(key) + " of " + n.name() + " is not [x, y]");
    };
    // Both anchors start from the node's present values because setAnchors takes them as a pair; a
    // rect with just "anchorMax" thus keeps the old minimum.
    Vec2 amin = n.anchorMin(), amax = n.anchorMax();
    v2("anchorMin", [&](Vec2 v) { amin = v; });
    v2("anchorMax", [&](Vec2 v) { amax = v; });
    n.setAnchors(amin, amax);
    v2("pivot", [&](Vec2 v) { n.setPivot(v); });
    v2("sizeDelta", [&](Vec2 v) { n.setSizeDelta(v); });
    v2("size", [&](Vec2 v) { n.setSize(v); });
    v2("pos", [&](Vec2 v) { n.setAnchoredPosition(v); });
    if (auto it = r.find("position"); it != r.end()) {
        Vec3 p;
        if (jv::read(*it, p))
            n.setLocalPosition(p);
        else
            EngineLog::error("Rect value position of " + n.name() + " is not [x, y, z]");
    }
    if (auto it = r.find("z"); it != r.end() && it->is_number()) n.setLocalZ(it->get<double>());
    if (auto it = r.find("scale"); it != r.end()) {
        Vec3 s;
        if (it->is_number())
            n.setLocalScale(it->get<double>());
        else if (jv::read(*it, s))
            n.setLocalScale(it->size() == 2 ? Vec3{s.x, s.y, 1} : s);
        else
            EngineLog::error("Rect value scale of " + n.name() + " is not a number or [x, y, z]");
    }
}

// j must not be null. The content is not checked here: JSON that isn't an object gets the root
// name "Node" and is reported when the template is built.
std::shared_ptr<Template> Template::fromJson(std::shared_ptr<const nlohmann::json> j, std::string path) {
    auto t = std::make_shared<Template>();
    t->json_ = std::move(j);
    t->path_ = std::move(path);
    t->rootName_ = "Node";
    if (t->json_->is_object())
        if (auto nm = t->json_->find("name"); nm != t->json_->end() && nm->is_string())
            t->rootName_ = nm->get<std::string>();
    return t;
}

// Walks the JSON anew on each call, so trees built from one template share no nodes.
std::shared_ptr<Node> Template::build() const {
    return buildTree(*json_, path_);
}

// The tree is complete, fields included, before it is placed, so behaviours that wake on joining
// the engine find their fields set.
Node* Template::instantiate(Node* parent) const {
    return place(build(), parent);
}

Node* instantiate(std::string_view path, Node* parent) {
    // This pointer keeps the template and its JSON alive through the build, even if the store's
    // cache is cleared meanwhile.
    auto t = resources().loadTemplate(path);
    return t ? t->instantiate(parent) : nullptr;
}

// If A has a child B and a field of A points to B, the copy of A points to the copy of B; a
// pointer from A to a node outside src stays as it is. The maps are filled for the whole subtree
// before the first field is written, so the order of siblings doesn't matter.
std::shared_ptr<Node> cloneTree(const Node& src) {
    std::map<const Node*, Node*> nodes;
    std::vector<std::pair<Component*, Component*>> pairs;
    auto copy = copyNodes(src, nodes, pairs);
    std::map<const Component*, Component*> comps(pairs.begin(), pairs.end());
    for (auto& [from, to] : pairs) {
        if (!to) continue;
        FieldCapture cap;
        // fields() hands out changeable references, but FieldCapture just copies from them, so the
        // source is left as it was.
        from->fields(cap);
        FieldApply apply(cap.values, nodes, comps);
        to->fields(apply);
    }
    return copy;
}

Node* clone(const Node& src, Node* parent) {
    return place(cloneTree(src), parent);
}

// The file may be an object with "roots" or a bare list. False means that nothing was added to the
// engine; a faulty entry inside the list is logged and doesn't make the load fail.
bool loadSceneFromResources(Engine& e, const std::string& name) {
    const std::string path = "Scenes/" + name;
    auto j = resources().loadJson(path);
    if (!j) return false;
    const json* roots = j.get();
    if (j->is_object()) {
        auto it = j->find("roots");
        if (it == j->end()) {
            EngineLog::error("Scene " + path + " has no \"roots\"");
            return false;
        }
        roots = &*it;
    }
    if (!roots->is_array()) {
        EngineLog::error("Scene " + path + ": \"roots\" is not a list");
        return false;
    }
    // Build every root under one holder so that references may cross roots ("Board/Cell").
    json holder = {{"name", "scene"}, {"children", *roots}};
    // Roots pass through the same code as children, so a root may itself be a "template" entry.
    // The local holder JSON lives long enough because buildTree reads all fields before it
    // returns.
    auto tree = buildTree(holder, path);
    // The roots are copied to a list of their own so that the loop doesn't depend on the holder's
    // child list, which handing a node to the engine may change. The holder node itself never
    // joins the engine.
    std::vector<std::shared_ptr<Node>> top(tree->children().begin(), tree->children().end());
    for (auto& r : top) e.addRoot(r);
    return true;
}

}  // namespace engine
