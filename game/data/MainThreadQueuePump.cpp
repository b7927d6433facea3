/*
 * Each update drains the shared queue; the frame time is ignored.
 */
#include "game/data/MainThreadQueuePump.h"

#include "game/data/MainThreadQueue.h"

namespace pawvilla {

void MainThreadQueuePump::update(float) {
    MainThreadQueue::shared().drain();
}

}  // namespace pawvilla
