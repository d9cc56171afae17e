#pragma once
// Templates: node trees stored as JSON (format in src/engine/README.md), built into detached nodes and
// put under a parent; clones of live subtrees; scenes built from "Scenes/<name>".

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/Node.h"

namespace engine {

class Engine;

class Template {
  public:
    static std::shared_ptr<Template> fromJson(std::shared_ptr<const nlohmann::json> j, std::string path);

    const std::string& path() const { return path_; }
    const nlohmann::json& json() const { return *json_; }
    const std::string& rootName() const { return rootName_; }

    // A new detached subtree: nodes, components and their fields; behaviours wake when it joins an engine.
    std::shared_ptr<Node> build() const;
    // Builds and puts the subtree under parent, or as a root of the current engine when parent is none.
    Node* instantiate(Node* parent = nullptr) const;

  private:
    std::shared_ptr<const nlohmann::json> json_;
    std::string path_;
    std::string rootName_;
};

// The template at a resource path put under parent (see Template::instantiate); none when missing.
Node* instantiate(std::string_view path, Node* parent = nullptr);

// A deep copy of a live subtree: nodes, registered components and their serialized fields, with
// references inside the subtree pointing at the copies. Detached.
std::shared_ptr<Node> cloneTree(const Node& src);
// The copy put under parent (or as a root of the current engine when parent is none).
Node* clone(const Node& src, Node* parent = nullptr);

// Builds the scene "Scenes/<name>" into the engine: every entry of its "roots" becomes a root object.
// Answers false when there is no such scene. Engine's default scene loader calls this.
bool loadSceneFromResources(Engine& e, const std::string& name);

// The rect values of a JSON "rect" object applied to a node (used by templates and scenes).
void applyRect(Node& n, const nlohmann::json& rect);

}  // namespace engine
