/*
 * Shows help pages one at a time, as a cycle driven by timeline callbacks. A menu item opens a
 * page and plays its timeline; that timeline's "ok" callback turns touches on; a touch turns them
 * off again and plays the closing timeline, whose "end" callback sets m_iPage back to 0. Until
 * then m_iPage blocks further items.
 */
#include "screens/ccbHelpLayer.h"

#include <iterator>

#include "engine/layout/LayerLoader.h"
#include "overlays/OverlayLayout.h"
#include "screens/LoginMenu.h"

namespace {

const char* const kFile = "21.ccbi";
const char* const kLoaderName = "ccbHelpLayer";
const char* const kShowTimeline = "Default Timeline";

// The page each item "On1" ... "On6" opens.
constexpr int kItemPages[] = {1, 2, 3, 5, 4, 6};
static_assert(std::size(kItemPages) == ccbHelpLayer::kPages, "one page per help item");
// Only the last page's item switches touches on by itself.
constexpr int kTouchingItem = 6;

// "Default Timeline2" ... "Default Timeline7" open the pages, with " hui" they close them.
std::string PageTimeline(int page) {
    return kShowTimeline + std::to_string(page + 1);
}

}  // namespace

ccbHelpLayer* ccbHelpLayer::create() {
    return eng::makeAutoreleased<ccbHelpLayer>();
}

std::shared_ptr<const eng::NodeLoader> ccbHelpLayer::loader() {
    return std::make_shared<eng::LayerLoader>(&ccbHelpLayer::create);
}

ccbHelpLayer* ccbHelpLayer::ReadFromFile(eng::TimelinePlayer** player) {
    return ReadOverlayLayout<ccbHelpLayer>(kFile, kLoaderName, loader(), player);
}

void ccbHelpLayer::setAnimationManager(eng::TimelinePlayer* player, LoginMenu* owner) {
    m_pAnimationManager = player;
    m_pOwner = owner;
}

eng::MenuItem::Callback ccbHelpLayer::resolveMenuCallback(const std::string& name) {
    for (int item = 1; item <= kPages; ++item) {
        if (name != "On" + std::to_string(item)) continue;
        return [this, item](eng::Ref*) {
            // OpenPage makes the same test, but the touch switch below needs it too: item 6 must
            // not turn touches on while another page is still opening or closing.
            if (m_iPage != 0) return;
            OpenPage(kItemPages[item - 1]);
            if (item == kTouchingItem) setTouchEnabled(true);
        };
    }
    return nullptr;
}

eng::TimelineCallback ccbHelpLayer::resolveTimelineCallback(const std::string& name) {
    for (int page = 1; page <= kPages; ++page) {
        if (name == "ok" + std::to_string(page)) return [this](eng::Node* node) { OK(node); };
        if (name == "end" + std::to_string(page)) return [this](eng::Node* node) { END(node); };
    }
    return nullptr;
}

void ccbHelpLayer::OpenPage(int page) {
    if (m_iPage != 0) return;
    if (m_pOwner) m_pOwner->HelpMarkShow();
    m_iPage = page;
    // From item "On5", page is 4 and the timeline is "Default Timeline5".
    if (m_pAnimationManager) m_pAnimationManager->runTimeline(PageTimeline(page));
}

void ccbHelpLayer::OK(eng::Node* /*node*/) {
    setTouchEnabled(true);
}

void ccbHelpLayer::END(eng::Node* /*node*/) {
    m_iPage = 0;
}

void ccbHelpLayer::Show() {
    if (m_pAnimationManager) m_pAnimationManager->runTimeline(kShowTimeline);
}

void ccbHelpLayer::onTouchesBegan(const std::vector<eng::Touch*>& /*touches*/) {
    if (m_iPage == 0) return;
    // Off before the timeline starts, so a second touch can't restart the closing. m_iPage stays
    // set until END, so no new page opens in between.
    setTouchEnabled(false);
    if (m_pAnimationManager) m_pAnimationManager->runTimeline(PageTimeline(m_iPage) + " hui");
}
