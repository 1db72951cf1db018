#pragma once

namespace cadence {

class IAdRewarded;

// The rewarded video the outfit screens ask for (a ball, road or scene, or a free pack).
class OutfitVideo {
public:
    static void Request(IAdRewarded& asker);
};

}  // namespace cadence
