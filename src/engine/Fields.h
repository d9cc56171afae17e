#pragma once
// Serialized fields of components. A component lists its fields once, in fields(FieldVisitor&);
// the same list serves loading from a template, cloning a live node and remapping references.
//
//   void fields(engine::FieldVisitor& v) override {
//       v.field("keep_msec", keep_msec);
//       v.field("grid", grid);          // ChessGrid*: a component on another node of the template
//       v.field("m_gridObject", cell);  // TemplateRef: another template by resource path
//   }

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"

namespace engine {

class Template;

// A template named by a field: its resource path and, once resolved, the template.
struct TemplateRef {
    std::string path;
    std::shared_ptr<const Template> tpl;
    explicit operator bool() const { return tpl != nullptr; }
    const Template* get() const { return tpl.get(); }
};

class FieldVisitor {
  public:
    virtual ~FieldVisitor() = default;
    virtual void field(std::string_view name, bool& v) = 0;
    virtual void field(std::string_view name, int& v) = 0;
    virtual void field(std::string_view name, double& v) = 0;
    virtual void field(std::string_view name, float& v) = 0;
    virtual void field(std::string_view name, std::string& v) = 0;
    virtual void field(std::string_view name, Vec2& v) = 0;
    virtual void field(std::string_view name, Vec3& v) = 0;
    virtual void field(std::string_view name, Color& v) = 0;
    virtual void field(std::string_view name, std::vector<int>& v) = 0;
    virtual void field(std::string_view name, std::vector<double>& v) = 0;
    virtual void field(std::string_view name, std::vector<std::string>& v) = 0;
    virtual void field(std::string_view name, std::vector<Vec3>& v) = 0;
    virtual void field(std::string_view name, NodeRef& v) = 0;
    virtual void field(std::string_view name, std::vector<NodeRef>& v) = 0;
    virtual void field(std::string_view name, TemplateRef& v) = 0;

    // A reference to a component of type T (or derived) on some node.
    template <class T>
    requires std::derived_from<T, Component>
    void field(std::string_view name, T*& p) {
        Component* c = p;
        componentField(
            name, c, [](Node* n) -> Component* { return n ? n->getComponent<T>() : nullptr; },
            [](Component* x) { return dynamic_cast<T*>(x) != nullptr; });
        p = dynamic_cast<T*>(c);
    }
    template <class T>
    requires std::derived_from<T, Component>
    void field(std::string_view name, std::vector<T*>& list) {
        std::vector<Component*> cs(list.begin(), list.end());
        componentListField(
            name, cs, [](Node* n) -> Component* { return n ? n->getComponent<T>() : nullptr; },
            [](Component* x) { return dynamic_cast<T*>(x) != nullptr; });
        list.clear();
        for (Component* c : cs) list.push_back(dynamic_cast<T*>(c));
    }

    // An enumeration stored as one of its names (names[i] is the name of value i); an unknown name is
    // an error and leaves the value as it was.
    template <class E, size_t N>
    void enumeration(std::string_view name, E& e, const char* const (&names)[N]) {
        std::string s = names[static_cast<size_t>(e)];
        field(name, s);
        for (size_t i = 0; i < N; ++i)
            if (s == names[i]) {
                e = static_cast<E>(i);
                return;
            }
        unknownName(name, s);
    }

  protected:
    void unknownName(std::string_view field, const std::string& value);
    using Pick = Component* (*)(Node*);
    using Accept = bool (*)(Component*);
    virtual void componentField(std::string_view name, Component*& c, Pick pick, Accept accept) = 0;
    virtual void componentListField(std::string_view name, std::vector<Component*>& cs, Pick pick,
                                    Accept accept) = 0;
};

}  // namespace engine
