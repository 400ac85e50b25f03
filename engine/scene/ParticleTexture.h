// The picture of a particle effect: the file the effect names (beside the effect's own file, or
// as an asset path), else the picture embedded in the effect, else (logged) a soft white dot,
// so that an effect always shows something.
#pragma once

#include <string>

namespace eng {

class Texture;
struct ParticleSettings;

// effectDir: the folder of the effect's file ("" for the asset root); effectName names the
// effect in log lines, and in FileUtils' report when its embedded picture cannot be read. The
// texture is kept in the texture cache.
Texture* particleTexture(const ParticleSettings& settings, const std::string& effectDir,
                         const std::string& effectName);

// The white dot used when an effect has no picture.
Texture* particleWhiteDot();

}  // namespace eng
