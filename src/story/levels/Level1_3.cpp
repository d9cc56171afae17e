/*
 * Listens for cards entering the board and switches Safe on for those that are not red; red cards
 * are left as they are.
 */
#include "story/levels/Level1_3.h"

#include "server/ActionEventHandler.h"
#include "server/GameController.h"
#include "server/Minor.h"

void Level1_3::Pack1_3::listen() {
    m_controller->handler->registerEvent<server::MinorIntoBoardEvent>(this);
}

void Level1_3::Pack1_3::onEventCallBack(server::MinorIntoBoardEvent& e) {
    if (!e.getMinor()->getIsRed()) e.getMinor()->Safe(true);
}
