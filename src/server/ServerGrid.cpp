/*
 * Keeps a cell's terrain and the buffs made from it, and hands those buffs to whichever card
 * stands on the cell. The buff list belongs to the cell: arriving and leaving only change each
 * buff's owner, while a new terrain rebuilds the list.
 */
#include "server/ServerGrid.h"

#include "net/Protocol.h"
#include "server/GameController.h"
#include "server/Minor.h"
#include "server/Wire.h"

namespace server {

ServerGrid::ServerGrid(GamingBoard* board, int x, int y, bool p1,
                       std::unique_ptr<SmallEnvironment> environment)
    : Grid(board, x, y, p1), m_smallenvironment(std::move(environment)) {
    if (m_smallenvironment) m_smallenvironment->changeGrid(this);
    initSEbufflist();
}

ServerGrid::~ServerGrid() = default;

void ServerGrid::initSEbufflist() {
    // Clearing first keeps a repeated call from stacking a second set of buffs.
    unloadSEbufflist();
    if (m_smallenvironment) m_smallenvironment->initBuff(m_bufflist);
}

void ServerGrid::unloadSEbufflist() {
    // The loop walks a copy, so a buff that alters m_bufflist while being disabled cannot break
    // the iteration.
    auto buffs = m_bufflist;
    for (auto& b : buffs) b->disableBuff();
    m_bufflist.clear();
}

void ServerGrid::setEnvironment(std::unique_ptr<SmallEnvironment> environment) {
    if (!environment || !m_controller) return;
    onUnAttach();
    if (m_smallenvironment) {
        unloadSEbufflist();
        m_retired.push_back(std::move(m_smallenvironment));
    }
    m_smallenvironment = std::move(environment);
    m_smallenvironment->changeGrid(this);
    Message m = wire::typed(proto::id::Env, proto::type::CreateEnvironment);
    m.add(proto::key::SE, m_smallenvironment->getName()).add(proto::key::X, m_x).add(proto::key::Y, m_y);
    m.setIsP1(m_isP1);
    // The new list must be filled before onAttach, which gives the occupant whatever m_bufflist
    // holds.
    initSEbufflist();
    m_controller->SendToAll(m);
    onAttach();
}

void ServerGrid::onAttach() {
    if (!m_minor) return;
    auto buffs = m_bufflist;
    for (auto& b : buffs) {
        b->setKeepWhenFinishFight(true);
        b->setOwner(m_minor);
    }
}

void ServerGrid::onUnAttach() {
    auto buffs = m_bufflist;
    for (auto& b : buffs) {
        b->disableBuff();
        b->setOwner(nullptr);
    }
}

}  // namespace server
