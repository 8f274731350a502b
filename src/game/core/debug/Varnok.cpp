/*
 * `Upload` starts a routine that sends one fixed form to the endpoint, waits without blocking the
 * frame and logs the outcome.
 */
#include "game/core/debug/Varnok.h"

#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "engine/services/Http.h"
#include "engine/services/Platform.h"

namespace qh {

REGISTER_COMPONENT(Varnok);

void Varnok::Describe(Description<Varnok>& varnok) {
    varnok.Field("endpoint", &Varnok::endpoint).Method("Upload", &Varnok::Upload);
}

void Varnok::Upload() {
    if (!endpoint.empty()) {
        StartRoutine(Post());
    }
}

Routine Varnok::Post() const {
    const auto transfer =
        Platform::Current().GetHttp().Send({.url = endpoint + "/myform", .form = {{"myField", "myData"}}});
    // The lambda refers to a local variable, which lives in the routine's frame and so outlasts
    // the wait.
    co_await Until([&transfer] { return transfer->done; });
    Log::Info("{}", transfer->Succeeded() ? "Form upload complete!" : transfer->error);
}

}  // namespace qh
