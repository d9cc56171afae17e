/*
 * Resolves a card id to a hero's class name and puts the matching character picture on an image,
 * falling back to one fixed picture.
 */
#include "menus/common/HeroPicture.h"

#include "core/Log.h"
#include "data/GameDatabase.h"
#include "engine/Ui.h"
#include "ui/ResourceLoader.h"

std::optional<std::string> heroClassName(int userId) {
    if (MinorDataPtr md = GameDatabase::LoadMinor(userId)) return md->Name();
    Log::Assertion("卡牌表中没有编号为" + std::to_string(userId) + "的角色，显示为NoCha。");
    return std::nullopt;
}

void showHeroPicture(engine::Image* image, const std::optional<std::string>& className) {
    if (image) image->setSprite(ResourceLoader::LoadImage("Characters", className.value_or("NoCha")));
}

void showHeroPicture(engine::Image* image, int userId) {
    // The lookup runs even when image is null, so a missing card row is logged either way.
    showHeroPicture(image, heroClassName(userId));
}
