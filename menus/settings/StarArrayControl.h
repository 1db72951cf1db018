#pragma once

#include <functional>
#include <vector>

namespace cadence {

class GameObject;

// The five stars of the rating screen: tapping star i fills the first i + 1.
class StarArrayControl {
public:
    int mRateNum = 0;
    std::vector<GameObject*> mStarList;  // the filled image of each star
    std::function<void(int)> onClickCallback;

    // Binds the stars "star_0" ... "star_4" under `holder` (missing ones are skipped).
    void Build(GameObject* holder);
    void SetCount(int count);
    // A tap on the star object named `name` ("star_" + index).
    void OnClickStar(const std::string& name);
};

}  // namespace cadence
