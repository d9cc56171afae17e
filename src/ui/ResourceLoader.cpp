/*
 * Turns short names into resource paths and asks the engine's store for them. Only the picture
 * loader logs a miss; the others hand on the store's result as it is.
 */
#include "ui/ResourceLoader.h"

#include "core/Log.h"

std::shared_ptr<const engine::Sprite> ResourceLoader::LoadImage(const std::string& name) {
    auto s = engine::resources().loadSprite("Image/" + name);
    if (!s) Log::Assertion("未找到图片资源Image/" + name);
    return s;
}

std::shared_ptr<const engine::Sprite> ResourceLoader::LoadImage(const std::string& folder,
                                                                const std::string& name) {
    // Going through the one-name form makes folder "a" and name "b" load "Image/a/b", and a miss
    // is logged with that path.
    return LoadImage(folder + "/" + name);
}

std::shared_ptr<const engine::AudioClip> ResourceLoader::LoadMusic(const std::string& name) {
    return engine::resources().loadAudio("Music/" + name);
}

std::shared_ptr<const engine::AudioClip> ResourceLoader::LoadSound(const std::string& name) {
    return engine::resources().loadAudio("Sound/" + name);
}

std::shared_ptr<const engine::Template> ResourceLoader::LoadTemplate(const std::string& name) {
    // No folder is put in front here, so the name must already be the whole path.
    return engine::resources().loadTemplate(name);
}

std::shared_ptr<const engine::Template> ResourceLoader::LoadTemplate(const std::string& path,
                                                                     const std::string& name) {
    return engine::resources().loadTemplate(path + "/" + name);
}
