#pragma once

namespace engine {

// A platform back end that adds devices to the input system and queues their changes.
class InputSource {
public:
    virtual ~InputSource() = default;
    // At the start of each input update, before the queued changes apply.
    virtual void BeforeUpdate() {}
};

}  // namespace engine
