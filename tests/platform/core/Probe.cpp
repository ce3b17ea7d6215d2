/*
 * Holds the journal that Probes share and registers Probe as a component type.
 */
#include "platform/core/Probe.h"

#include "platform/core/ComponentRegistry.h"

namespace engine::test {

std::vector<std::string>& Probe::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

ENGINE_REGISTER_COMPONENT(Probe);

}  // namespace engine::test
