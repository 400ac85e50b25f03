#include "content/generators/Generators.h"

namespace content {

ContentPack standardPack() {
    ContentPack pack;
    pack.add("demo", writeDemoContent);
    pack.add("overlay layouts", writeOverlayLayouts);
    return pack;
}

}  // namespace content
