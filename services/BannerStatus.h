#pragma once

namespace cadence {

// Where the banner is. Only the advertisement manager moves it (a newly chosen network
// starts LOADING); FAILED stands for banners switched off.
enum class BANNER_STATUS { LOADING, LOADED, SHOWED, HIDE, FAILED };

}  // namespace cadence
