/*
 * Finds resource files by a path without extension under a list of roots, loads them and caches
 * the results. The loaders look in their cache under the lock, do the file work with the lock
 * released, then lock again to store. When two threads load the same path at once, emplace keeps
 * the first result and both get that one. A missing file or invalid JSON is not cached, so a later
 * call tries again.
 */
#include "engine/Resources.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/EngineLog.h"
#include "engine/Template.h"

namespace engine {

namespace fs = std::filesystem;

// findFile tries the roots in this order, so a file in the first wins over its namesake in the
// second. With neither macro defined the list is empty and no file is found.
std::vector<std::string> ResourceStore::defaultRoots() {
    std::vector<std::string> r;
#ifdef QUORVANE_ASSETS_DIR
    r.emplace_back(QUORVANE_ASSETS_DIR);
#endif
#ifdef QUORVANE_PACKAGE_DIR
    r.emplace_back(std::string(QUORVANE_PACKAGE_DIR) + "/assets");
#endif
    return r;
}

void ResourceStore::setRoots(std::vector<std::string> roots) {
    std::lock_guard lock(m_);
    roots_ = std::move(roots);
    // The cached entries came from the old roots. Results already handed out stay valid, because
    // their holders share ownership.
    json_.clear();
    templates_.clear();
    controllers_.clear();
    sprites_.clear();
    clips_.clear();
}

void ResourceStore::clear() {
    // Setting the same roots again empties the caches.
    setRoots(roots());
}

bool ResourceStore::safePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    size_t pos = 0;
    // Goes segment by segment: "a/b" passes, "a//b" and "a/../b" do not. pos may equal the length,
    // so that the empty segment after a trailing slash is seen and refused.
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        std::string_view seg =
            path.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
        if (seg.empty() || seg == "." || seg == "..") return false;
        if (slash == std::string_view::npos) break;
        pos = slash + 1;
    }
    return path.find('\0') == std::string_view::npos;
}

std::optional<std::string> ResourceStore::findFile(std::string_view path,
                                                   const std::vector<std::string>& exts) const {
    if (!safePath(path)) return std::nullopt;
    std::vector<std::string> roots;
    {
        // The copy lets the disk be searched without holding the lock.
        std::lock_guard lock(m_);
        roots = roots_;
    }
    // Roots come before extensions: when .png and .jpg are asked for, a .jpg in the first root
    // wins over a .png in the second.
    for (auto& root : roots)
        for (auto& ext : exts) {
            fs::path f = fs::path(root) / (std::string(path) + ext);
            std::error_code ec;
            // With an error_code, a failing lookup counts as not found instead of throwing.
            if (fs::is_regular_file(f, ec)) return f.string();
        }
    return std::nullopt;
}

bool ResourceStore::exists(std::string_view path) const {
    return findFile(path, {".json", ".png", ".jpg", ".wav", ".ogg", ".mp3"}).has_value();
}

ResourceKind ResourceStore::kindOf(std::string_view path) {
    // JSON is looked for first, so a name that has both a .json and a .png counts as JSON. An
    // object holding both "states" and "roots" is a controller, because that test comes first.
    if (findFile(path, {".json"})) {
        auto j = loadJson(path);
        if (!j) return ResourceKind::OtherJson;
        if (j->is_array()) return ResourceKind::Scene;
        if (!j->is_object()) return ResourceKind::OtherJson;
        if (j->contains("states")) return ResourceKind::Controller;
        if (j->contains("roots")) return ResourceKind::Scene;
        return ResourceKind::Template;
    }
    if (findFile(path, {".png", ".jpg"})) return ResourceKind::Image;
    if (findFile(path, {".wav", ".ogg", ".mp3"})) return ResourceKind::Audio;
    return ResourceKind::Missing;
}

std::shared_ptr<const nlohmann::json> ResourceStore::loadJson(std::string_view path) {
    {
        std::lock_guard lock(m_);
        if (auto it = json_.find(path); it != json_.end()) return it->second;
    }
    auto file = findFile(path, {".json"});
    if (!file) return nullptr;
    std::ifstream in(*file);
    // The false turns exceptions off: bad input gives a discarded value, which is tested next.
    auto j = std::make_shared<nlohmann::json>(nlohmann::json::parse(in, nullptr, false));
    if (j->is_discarded()) {
        EngineLog::error("Resource " + std::string(path) + " is not valid JSON");
        return nullptr;
    }
    std::lock_guard lock(m_);
    return json_.emplace(std::string(path), std::move(j)).first->second;
}

std::shared_ptr<const Template> ResourceStore::loadTemplate(std::string_view path) {
    {
        std::lock_guard lock(m_);
        if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    }
    // loadJson takes the same lock itself, so it is called with the lock released.
    auto j = loadJson(path);
    if (!j) return nullptr;
    if (!j->is_object() || j->contains("states") || j->contains("roots")) {
        EngineLog::error("Resource " + std::string(path) + " is not a template");
        return nullptr;
    }
    std::shared_ptr<const Template> t = Template::fromJson(j, std::string(path));
    std::lock_guard lock(m_);
    return templates_.emplace(std::string(path), std::move(t)).first->second;
}

namespace {
// Width and height from a PNG header (0, 0 when it is not one).
std::pair<int, int> pngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return {0, 0};
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(sig, sig + 8, h)) return {0, 0};
    // Big-endian, as PNG stores its numbers: the bytes 0, 0, 1, 44 make 300.
    auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
    return {be(16), be(20)};
}

// Length in seconds of a plain PCM WAV file (0 when it is something else).
double wavLength(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[44] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return 0;
    if (std::string(reinterpret_cast<char*>(h), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(h + 8), 4) != "WAVE")
        return 0;
    auto le = [&](int at) { return h[at] | (h[at + 1] << 8) | (h[at + 2] << 16) | (h[at + 3] << 24); };
    const int byteRate = le(28);
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec || byteRate <= 0 || size < 44) return 0;
    // Everything after the 44-byte header counts as samples: a file of 352844 bytes at 176400
    // bytes per second lasts 2 seconds.
    return static_cast<double>(size - 44) / byteRate;
}
}  // namespace

std::shared_ptr<const Sprite> ResourceStore::loadSprite(std::string_view path) {
    {
        std::lock_guard lock(m_);
        if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
    }
    auto file = findFile(path, {".png", ".jpg"});
    if (!file) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->path = std::string(path);
    s->file = *file;
    // JPEG data leaves both at 0, since only a PNG header is read.
    std::tie(s->width, s->height) = pngSize(*file);
    std::lock_guard lock(m_);
    return sprites_.emplace(std::string(path), std::move(s)).first->second;
}

std::shared_ptr<const AudioClip> ResourceStore::loadAudio(std::string_view path) {
    {
        std::lock_guard lock(m_);
        if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    }
    auto file = findFile(path, {".wav", ".ogg", ".mp3"});
    if (!file) return nullptr;
    auto c = std::make_shared<AudioClip>();
    c->path = std::string(path);
    c->file = *file;
    // Ogg and MP3 data get length 0, so a 0 here means unknown rather than empty.
    c->length = wavLength(*file);
    std::lock_guard lock(m_);
    return clips_.emplace(std::string(path), std::move(c)).first->second;
}

ResourceStore& resources() {
    // Made on the first call; the language runs this initialisation once even when several threads
    // arrive together.
    static ResourceStore store;
    return store;
}

}  // namespace engine
