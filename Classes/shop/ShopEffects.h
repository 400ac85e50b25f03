// The shop's upgrade effects, each added to the node the screen passes: the burst over the
// weapon's picture and the pop of the level star the upgrade fills. Missing pictures or the
// missing particle file leave the effect out (the engine logs the file); the upgrade stands.
#pragma once

namespace eng {
class Node;
}

namespace ShopEffects {

// The four-frame burst at the weapon picture's place in the detail panel, removed at its end.
void ShowUpgradeBurst(eng::Node* detailPanel);
// The star grows to twice its size, shrinks back in 0.2 s and then sparkles.
void PopLevelStar(eng::Node* star);

}  // namespace ShopEffects
