#pragma once
// The platform of every headless host (the command-line run, the simulator, benchmarks, fuzzers
// and the tests' platform): a save in memory unless one is given, a stepped clock the host moves
// frame by frame, the game's own localisation tables, sound that is measured but not heard, and
// the null service in every other port. A host then replaces only the ports it has its own for.
#include <memory>
#include <string>

#include "base/DateTime.h"
#include "platform/Platform.h"
#include "platform/SteppedClock.h"

namespace pawvilla {

struct HeadlessPlatformOptions {
    DateTime start = DateTime::fromYmd(2026, 12, 22, 10, 0, 0);  // where the stepped clock begins
    std::shared_ptr<KeyValueStore> store;                        // null: a save in memory
    std::string assetsRoot;  // the sound files' lengths are read from here; empty: silence
};

struct HeadlessPlatform {
    Platform platform;
    std::shared_ptr<SteppedClock> clock;  // the one in platform.clock
};

HeadlessPlatform makeHeadlessPlatform(const HeadlessPlatformOptions& options = {});

}  // namespace pawvilla
