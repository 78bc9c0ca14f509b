#pragma once

// The drawn pictures (":/images/...", rendered by the build from
// Resources/images/src) live in a static library. Code that shows them calls
// this first: it keeps the linker from dropping them and registers them once.
void RegisterPictures();
