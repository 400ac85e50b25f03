// The prize announcement of "23.ccbi": shows a prize its owner has already chosen (and pays
// itself) in front of a turning light, and hides again 1.5 s after its timeline reports the end.
// Each owner (the post-battle panel, the daily wheel) keeps its own copy as a child and polls the
// finished flag; a panel that could not be read is absent, and its owner pays at once.
#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Layer.h"

class ccbGetPrizeLayer : public eng::Layer, public eng::LayoutOwner {
public:
    static constexpr int kPrizeTag = 1;
    static constexpr int kLightTag = 2;
    static constexpr int kFrameTag = 101;
    static constexpr float kHoldSeconds = 1.5f;  // from "get" to hiding

    static ccbGetPrizeLayer* create();
    static std::shared_ptr<const eng::NodeLoader> loader();
    // The panel of "23.ccbi" with its timeline player set, or nullptr (logged) when the file is
    // missing or its "Default Timeline" does not call "get": such a panel would never finish.
    static ccbGetPrizeLayer* ReadFromFile();

    void setAnimationManager(eng::TimelinePlayer* player);
    // Adds the picture of prize row `index`; an earlier one stays until Start.
    void initPrize(int index);
    // Shows the panel and starts the announcement.
    void Appear();
    // The timeline's end ("get"): the panel hides 1.5 s later.
    void get(eng::Node* node);
    void Start(float dt);

    bool IsFinished() const { return m_bFinished; }
    void SetFinished(bool finished) { m_bFinished = finished; }
    int GetPrize() const { return m_iPrize; }

    // The light, hidden, turning behind the prize.
    void onNodeLoaded(eng::Node* node) override;
    eng::TimelineCallback resolveTimelineCallback(const std::string& name) override;

private:
    bool m_bFinished = false;
    eng::RefPtr<eng::TimelinePlayer> m_pAnimationManager;
    int m_iPrize = 0;
};
