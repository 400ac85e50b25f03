// The layout files that a running level loads, each written with its pictures under
// "layout/<number>/".
#pragma once

#include "content/ContentPack.h"

namespace content {

void writeHudLayout(ContentWriter& writer);          // "6.ccbi", heads-up controls
void writePauseLayout(ContentWriter& writer);        // "7.ccbi", pause menu
void writeResultLayouts(ContentWriter& writer);      // "8.ccbi" result panel, "9.ccbi" its row
void writeLoadingLayout(ContentWriter& writer);      // "10.ccbi", level and menu loading
void writeBossWarningLayout(ContentWriter& writer);  // "12.ccbi"
void writeWaveBannerLayout(ContentWriter& writer);   // "14.ccbi"
void writeSkillCutInLayout(ContentWriter& writer);   // "19.ccbi"
void writePrizeLayout(ContentWriter& writer);        // "23.ccbi", prize announcement
void writeStartPlaneLayout(ContentWriter& writer);   // "24.ccbi", start plane and supply box
void writeSupplyLayout(ContentWriter& writer);       // "25.ccbi", post-battle and supply panel
void writeBossBoxLayout(ContentWriter& writer);      // "26.ccbi", boss reward box

}  // namespace content
