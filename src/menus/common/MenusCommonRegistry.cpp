/*
 * Registers a factory for each of three menu element classes under its class name, after the
 * client classes.
 */
#include "menus/common/MenusCommonRegistry.h"

#include <memory>

#include "client/ClientRegistry.h"
#include "menus/common/DeckPackChoose.h"
#include "menus/common/MinorIcon.h"
#include "menus/common/MinorObject.h"

namespace {
// Each T gives a separate plain function, whose address serves as the factory.
template <class T>
std::unique_ptr<UIComponent> make() {
    return std::make_unique<T>();
}
}  // namespace

void registerMenusCommonClasses() {
    client::registerClientClasses();
    registerUIComponent(MinorObject::kClassName, &make<MinorObject>);
    registerUIComponent(MinorIcon::kClassName, &make<MinorIcon>);
    registerUIComponent(DeckPackChoose::kClassName, &make<DeckPackChoose>);
}
