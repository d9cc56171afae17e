#pragma once
// The resource store: packaged files by path without extension ("UIPrefab/LoginUI", "Scenes/MainGame",
// "Image/Characters/X", "Sound/click"). It searches a list of root folders in order; the first root
// that has the path wins. A missing path answers none. Lookups are cached; paths with ".." or a
// leading "/" are refused.
//
// Kinds by extension: templates, scenes and animation controllers are ".json"; pictures ".png",
// ".jpg"; sounds ".wav", ".ogg", ".mp3". Headless, pictures and sounds are only known by file and size;
// the drawn backend decodes them.

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Template;
class AnimatorController;

struct Sprite {
    std::string path;           // resource path
    std::string file;           // file on disk
    int width = 0, height = 0;  // 0 when unknown
};

struct AudioClip {
    std::string path;
    std::string file;
    double length = 0;  // seconds; 0 when unknown
};

enum class ResourceKind { Missing, Template, Scene, Controller, Image, Audio, OtherJson };

class ResourceStore {
  public:
    // The game's roots: the committed assets, then what the build generates.
    static std::vector<std::string> defaultRoots();

    ResourceStore() : roots_(defaultRoots()) {}
    explicit ResourceStore(std::vector<std::string> roots) : roots_(std::move(roots)) {}

    void setRoots(std::vector<std::string> roots);
    const std::vector<std::string>& roots() const { return roots_; }
    // Forgets every cached resource (files on disk may have changed).
    void clear();

    // The file of a path with one of the extensions (".json", ...), first root first.
    std::optional<std::string> findFile(std::string_view path, const std::vector<std::string>& exts) const;
    bool exists(std::string_view path) const;
    // What lies at a path: a JSON object with "states" is a controller, one with "roots" (or a list) a
    // scene, any other object a template; a JSON value of another shape is OtherJson.
    ResourceKind kindOf(std::string_view path);

    // None when missing or when the file is not a template (logged as an error).
    std::shared_ptr<const Template> loadTemplate(std::string_view path);
    std::shared_ptr<const AnimatorController> loadController(std::string_view path);
    std::shared_ptr<const Sprite> loadSprite(std::string_view path);
    std::shared_ptr<const AudioClip> loadAudio(std::string_view path);
    // A parsed JSON file (none when missing or malformed; a malformed file logs an error).
    std::shared_ptr<const nlohmann::json> loadJson(std::string_view path);

    static bool safePath(std::string_view path);

  private:
    mutable std::mutex m_;
    std::vector<std::string> roots_;
    std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> json_;
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

// The process-wide store (the game's roots until someone sets others).
ResourceStore& resources();

}  // namespace engine
