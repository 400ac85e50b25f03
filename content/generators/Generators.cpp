#include "content/generators/Generators.h"

namespace content {

ContentPack standardPack() {
    ContentPack pack;
    pack.add("demo", writeDemoContent);
    pack.add("overlay layouts", writeOverlayLayouts);
    pack.add("maps", writeLevelMaps);
    return pack;
}

}  // namespace content
