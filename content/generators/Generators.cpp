#include "content/generators/Generators.h"

namespace content {

ContentPack standardPack() {
    ContentPack pack;
    pack.add("demo", writeDemoContent);
    return pack;
}

}  // namespace content
