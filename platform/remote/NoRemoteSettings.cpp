/*
 * Moves from pending to failed within the call, storing no values, then runs `done` if given.
 */
#include "platform/remote/NoRemoteSettings.h"

#include "base/Log.h"

namespace pawvilla {

void NoRemoteSettings::fetch(std::function<void(FetchStatus)> done) {
    beginFetch();
    log::info("No remote settings source is configured; built-in defaults apply");
    const FetchStatus status = fetchFailed();
    if (done) done(status);
}

}  // namespace pawvilla
