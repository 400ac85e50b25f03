// Temporary folders and file reading for the host's tests.
#pragma once

#include "support/TempFolder.h"

namespace hosttest {
using testsupport::readFile;
using testsupport::TempFolder;
}  // namespace hosttest
