#pragma once

// GameUtility lives with the other content helpers now.
#include "content/GameUtility.h"
