// Linked into every fuzz target: the game logs each refusal (tables with their whole text),
// which would bury libFuzzer's own output and slow every run.
#include "platform/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    cadence::Log::SetConsole(false);
    return 0;
}
