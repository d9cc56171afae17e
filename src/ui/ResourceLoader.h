#pragma once
// Packaged resources other than UI templates, by path: pictures under "Image/", music under
// "Music/", sounds under "Sound/", object templates by path (game templates lie in "GamePrefab").

#include <memory>
#include <string>

#include "engine/Resources.h"
#include "engine/Template.h"

class ResourceLoader {
  public:
    // "Image/" + name; a miss warns "未找到图片资源Image/" + name.
    static std::shared_ptr<const engine::Sprite> LoadImage(const std::string& name);
    static std::shared_ptr<const engine::Sprite> LoadImage(const std::string& folder,
                                                           const std::string& name);
    static std::shared_ptr<const engine::AudioClip> LoadMusic(const std::string& name);
    static std::shared_ptr<const engine::AudioClip> LoadSound(const std::string& name);
    static std::shared_ptr<const engine::Template> LoadTemplate(const std::string& name);
    static std::shared_ptr<const engine::Template> LoadTemplate(const std::string& path,
                                                                const std::string& name);
};
