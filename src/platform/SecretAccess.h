#pragma once
// For the implementations of the platform services only (and their tests): making and reading the
// opaque values of platform/Opaque.h. Game code never includes this header.

#include <string>

#include "platform/Opaque.h"

namespace platform {

class SecretAccess {
  public:
    template <class Tag>
    static Secret<Tag> make(std::string value) {
        return Secret<Tag>(std::move(value));
    }
    template <class Tag>
    static const std::string& reveal(const Secret<Tag>& s) {
        return s.value_;
    }

    static Profile makeProfile(std::string name, std::string avatar, PlayerId openId, PlayerId unionId) {
        Profile p;
        p.name_ = std::move(name);
        p.avatar_ = std::move(avatar);
        p.openId_ = std::move(openId);
        p.unionId_ = std::move(unionId);
        return p;
    }
    static const std::string& name(const Profile& p) { return p.name_; }
    static const std::string& avatar(const Profile& p) { return p.avatar_; }
};

}  // namespace platform
