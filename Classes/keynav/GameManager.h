// The registry of the game's managers, created once at start-up. The key manager is always the
// first manager.
#pragma once

#include <vector>

namespace eng {
class Node;
}

class BKeyManage;
class ManagerBase;

class GameManager {
public:
    // The registry: built on the first call (with its key manager) and set up; later calls
    // return the same registry.
    static GameManager* create(eng::Node* node);
    static GameManager* getGameMgr() { return _GameMgr; }
    // Manager `id` of the registry, or nullptr.
    static ManagerBase* getManager(int id);
    // The key manager (manager 0), or nullptr before create().
    static BKeyManage* getKeyMgr();
    // Deletes the registry and its managers (at program end).
    static void destroy();

    // Sets up every manager in creation order.
    void initManager();
    ManagerBase* getManagerByID(int id) const;
    int getManagerCount() const { return int(m_managers.size()); }
    // Appends a manager; the registry owns it from then on.
    void addManager(ManagerBase* manager);
    // Steps every manager in creation order.
    void updata(float dt);

private:
    GameManager();
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    std::vector<ManagerBase*> m_managers;  // owned

    static GameManager* _GameMgr;
};
