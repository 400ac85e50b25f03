/*
 * Builds the manager registry on first use and keeps it behind one static pointer. The constructor
 * puts the key manager at index 0, create() then initialises the list, and an id is simply an
 * index into it.
 */
#include "keynav/GameManager.h"

#include "keynav/BKeyManage.h"

GameManager* GameManager::_GameMgr = nullptr;

namespace {
constexpr int kKeyManagerId = 0;
}

GameManager::GameManager() {
    addManager(new BKeyManage());
}

GameManager::~GameManager() {
    // Reverse creation order, so a manager can still use those added before it while it is
    // destroyed.
    for (auto it = m_managers.rbegin(); it != m_managers.rend(); ++it) delete *it;
}

GameManager* GameManager::create(eng::Node* /*node*/) {
    if (_GameMgr) return _GameMgr;
    _GameMgr = new GameManager();
    // Runs after _GameMgr is set, so a manager's init can already reach the registry.
    _GameMgr->initManager();
    return _GameMgr;
}

ManagerBase* GameManager::getManager(int id) {
    return _GameMgr ? _GameMgr->getManagerByID(id) : nullptr;
}

BKeyManage* GameManager::getKeyMgr() {
    return static_cast<BKeyManage*>(getManager(kKeyManagerId));
}

void GameManager::destroy() {
    GameManager* registry = _GameMgr;
    // Cleared before the delete, so lookups made from manager destructors get nullptr.
    _GameMgr = nullptr;
    delete registry;
}

void GameManager::initManager() {
    for (size_t i = 0; i < m_managers.size(); ++i) m_managers[i]->init(nullptr);
}

ManagerBase* GameManager::getManagerByID(int id) const {
    if (id < 0 || id >= getManagerCount()) return nullptr;
    return m_managers[size_t(id)];
}

void GameManager::addManager(ManagerBase* manager) {
    if (manager) m_managers.push_back(manager);
}

void GameManager::updata(float dt) {
    // By index: a manager may add managers while it runs.
    for (size_t i = 0; i < m_managers.size(); ++i) m_managers[i]->updata(dt);
}
