/*
 * Runs the overlay layout writers one after another on the same content writer; a new one declared
 * in the header also needs its call added here to take part.
 */
#include "content/generators/OverlayLayouts.h"

#include "content/generators/Generators.h"

namespace content {

void writeOverlayLayouts(ContentWriter& writer) {
    writeHudLayout(writer);
    writePauseLayout(writer);
    writeResultLayouts(writer);
    writeLoadingLayout(writer);
    writeBossWarningLayout(writer);
    writeWaveBannerLayout(writer);
    writeSkillCutInLayout(writer);
    writePrizeLayout(writer);
    writeStartPlaneLayout(writer);
    writeSupplyLayout(writer);
    writeBossBoxLayout(writer);
}

}  // namespace content
