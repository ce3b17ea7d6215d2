#pragma once

#include "platform/core/Subsystem.h"
#include "platform/games/GamesClient.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Engine;

// Holds the engine's games-service client (the local one unless a test installs another)
// and runs the client's completions at the start of the next frame.
class GamesService final : public Subsystem {
public:
    explicit GamesService(Engine& engine);
    ~GamesService() override;

    // The running engine's client.
    static GamesClient& Client();
    // Replaces the running engine's client; returns the installed one.
    template <class T>
    static T& Install(std::unique_ptr<T> client) {
        T& installed = *client;
        Current().Replace(std::move(client));
        return installed;
    }
    // Queues a completion for the next frame. Main thread.
    static void Deliver(std::function<void()> completion);

    void BeginFrame() override;

private:
    static GamesService& Current();
    void Replace(std::unique_ptr<GamesClient> client);

    std::unique_ptr<GamesClient> _client;
    std::vector<std::function<void()>> _pending;
};

}  // namespace engine
