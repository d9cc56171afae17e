#pragma once
// A hero's picture ("Characters/" + the hero card's class name) on an image. Decks, the deck list and
// the hero chooser name their hero by card id; a deck kept across a content update may name a hero
// whose card row is gone: such a hero shows "Characters/NoCha" and is logged as a warning.

#include <optional>
#include <string>

namespace engine {
class Image;
}

// The class name of the card with this id; none (with a warning) when the card table has no such row.
std::optional<std::string> heroClassName(int userId);
// Shows the picture of the hero with this class name on the image; none: "Characters/NoCha".
void showHeroPicture(engine::Image* image, const std::optional<std::string>& className);
// The same by card id.
void showHeroPicture(engine::Image* image, int userId);
