#pragma once
// The test every palette operation starts with.

namespace tpal {

// False, silently, outside the colour text modes; false after printing the
// reminder when InitTPALDriver has not captured a palette; true otherwise.
bool paletteOperationAllowed();

}  // namespace tpal
