#pragma once
// The base of every screen (window) and every repeated piece of UI inside a screen (element). An
// element loads its look from a UI template chosen by its class name ("UIComponent/" + name, windows
// "UIPrefab/" + name; layer n > 0 adds "_n"), keeps its instance of the template, and is shown and
// hidden by scaling the instance to one or zero. A class without a template of its own uses its
// direct base class's (once, with an information line).
//
// Every concrete class names itself and its direct base with UI_CLASS:
//
//   class DeckChooser : public ItemChooser {
//       UI_CLASS(DeckChooser, ItemChooser)
//   public:
//       void OnInit(engine::Node* instance) override;
//       ...
//   };

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"

#define UI_CLASS(Self, Base)                         \
  public:                                            \
    static constexpr const char* kClassName = #Self; \
    const char* className() const override {         \
        return #Self;                                \
    }                                                \
    const char* baseClassName() const override {     \
        return #Base;                                \
    }                                                \
                                                     \
  private:

// The simple name of a type ("engine::Button" -> "Button").
std::string simpleTypeName(const std::type_info& t);

class UIComponent {
  public:
    UIComponent() = default;
    virtual ~UIComponent();
    UIComponent(const UIComponent&) = delete;
    UIComponent& operator=(const UIComponent&) = delete;

    // The simple name of the concrete class and of its direct base class.
    virtual const char* className() const = 0;
    virtual const char* baseClassName() const = 0;

    // Negative when this element has the higher sort order (it comes first).
    virtual int CompareTo(const UIComponent& other) const { return other.SortOrder() - SortOrder(); }
    // Scales the instance to one.
    virtual void Show();
    // Binds the child controls (called on every load, before OnInit).
    virtual void ComponentInit() {}
    virtual void OnInit(engine::Node* instance) = 0;
    virtual void OnDestroy() = 0;
    virtual int SortOrder() const { return 0; }

    // Loads template variant id; nothing when it is already loaded.
    void LoadLayer(int id);
    // The child at a slash path under the instance; none (with an error line) on a wrong path.
    engine::Node* FindChild(const std::string& path) const;
    // The component T on the child at path; none (with an error line) on a wrong path or without T.
    template <class T>
    T* FindChildComponent(const std::string& path) const {
        engine::Node* n = findForComponent(path);
        if (!n) return nullptr;
        T* c = n->getComponent<T>();
        if (!c) missingComponent(path, simpleTypeName(typeid(T)));
        return c;
    }
    // Where the instance is placed (the root canvas unless set).
    void setParent(engine::Node* parent);
    // Moves the instance under parent at local (x, y, 0); needs a loaded instance.
    void setLocation(engine::Node* parent, engine::Vec2 location);
    // OnDestroy, then the instance goes.
    void Destroy();

    // Creates an element of class T (layer 0), places it at (0, 0) under parent (else it stays under
    // the root canvas), shows it and keeps it among this one's elements.
    template <class T>
    T* CreateUIComponent(engine::Node* parent = nullptr) {
        auto c = std::make_unique<T>();
        T* raw = c.get();
        adoptChild(std::move(c), parent);
        return raw;
    }
    // The same for a class named at run time (see registerUIComponent); none for an unknown name.
    UIComponent* CreateUIComponent(const std::string& className, engine::Node* parent = nullptr);
    // Destroys every element this one created and forgets them (the objects are freed at the next
    // frame, so a handler of one of them may call this).
    void DestoryAllChildComponent();
    // The same for some of them: destroys and forgets the given elements of this one (others are
    // left alone); the objects are freed at the next frame.
    void DestroyChildComponents(const std::vector<UIComponent*>& which);
    const std::vector<std::unique_ptr<UIComponent>>& childComponents() const { return m_childComponents; }

    bool isDestroyed() const { return m_isDestroyed; }
    void setDestroyed(bool v) { m_isDestroyed = v; }
    bool isShowing() const { return m_isShowing; }
    void setShowing(bool v) { m_isShowing = v; }
    int currentLayer() const { return m_currentLayer; }
    // The template name in use (the class's name, or its base's after a fallback).
    std::string templateName() const;
    engine::Node* instance() const { return m_instance.get(); }
    engine::Node* parent() const;

  protected:
    engine::NodeRef m_instance;
    engine::NodeRef m_parent;
    std::string m_templateName;  // empty until the first load: the class's own name
    bool m_isDestroyed = false;
    bool m_isShowing = false;
    int m_currentLayer = -1;
    std::vector<std::unique_ptr<UIComponent>> m_childComponents;

  private:
    engine::Node* findForComponent(const std::string& path) const;
    void missingComponent(const std::string& path, const std::string& type) const;
    void adoptChild(std::unique_ptr<UIComponent> c, engine::Node* parent);
    void loadFrom(int id);
    static void destroyLater(std::vector<std::unique_ptr<UIComponent>> list);
};

// Elements created by class name: filled in one place (registerUiClasses, UiRegistry.h).
void registerUIComponent(const std::string& className, std::unique_ptr<UIComponent> (*make)());
std::unique_ptr<UIComponent> makeUIComponent(const std::string& className);
