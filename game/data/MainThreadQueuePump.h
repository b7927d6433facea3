#pragma once
// Runs the work other threads handed to the main thread (the end of the remote settings fetch),
// once per frame. One for the whole process; it survives scene changes.
#include "engine/Singleton.h"

namespace pawvilla {

class MainThreadQueuePump : public SingletonComponent<MainThreadQueuePump, SingletonScope::Process> {
public:
    void update(float dt) override;
};

}  // namespace pawvilla
