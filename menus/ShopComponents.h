#pragma once

namespace cadence {

// Makes the shop screen and its views usable in templates. Call once per process before the
// first screen is built (again is harmless).
void RegisterShopComponents();

}  // namespace cadence
