/*
 * Owns the client and a queue of completions: Deliver appends to the running engine's queue, and
 * BeginFrame runs what has gathered.
 */
#include "platform/games/GamesService.h"

#include "platform/core/Engine.h"
#include "platform/games/LocalGamesClient.h"

namespace engine {

GamesService::GamesService(Engine&) : _client(std::make_unique<LocalGamesClient>()) {}
GamesService::~GamesService() = default;

GamesService& GamesService::Current() { return *Engine::Current().Get<GamesService>(); }

GamesClient& GamesService::Client() { return *Current()._client; }

void GamesService::Replace(std::unique_ptr<GamesClient> client) { _client = std::move(client); }

void GamesService::Deliver(std::function<void()> completion) { Current()._pending.push_back(std::move(completion)); }

void GamesService::BeginFrame() {
    // Runs first, so completions it delivers still run in this frame.
    _client->BeginFrame();
    // Completions delivered while these run wait for the next frame.
    auto due = std::move(_pending);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    _pending.clear();
    for (auto& completion : due) completion();
}

ENGINE_REGISTER_SUBSYSTEM(GamesService, 5);

}  // namespace engine
