#include "content/generators/Generators.h"

namespace content {

ContentPack standardPack() {
    ContentPack pack;
    pack.add("demo", writeDemoContent);
    pack.add("animation frames", writeAnimationFrames);
    pack.add("skill frames", writeSkillFrames);
    pack.add("menu animations", writeMenuAnimations);
    return pack;
}

}  // namespace content
