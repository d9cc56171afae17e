#pragma once
// An image that shows a picture, or nothing at all while it has none (an image without a sprite
// would draw as a plain block of its colour).

#include <memory>

#include "engine/Ui.h"

namespace client {

inline void setPicture(engine::Image* image, std::shared_ptr<const engine::Sprite> sprite) {
    if (!image) return;
    image->color.a = sprite ? 1 : 0;
    image->setSprite(std::move(sprite));
}

}  // namespace client
