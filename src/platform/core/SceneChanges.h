#pragma once

#include <cstdint>

namespace engine {

// Counts changes of the scene, so that what is worked out from it (the UI layout) can be kept
// for as long as the counts stand.
class SceneChanges {
public:
    // The shape: objects moved in the hierarchy or reordered, components attached or destroyed.
    static uint64_t Shape() { return _shape; }
    // Every change that a layout reads: the shape's, an activation, a component switched on or
    // off, a UI setting, a change of a transform that counts its changes (Transform::CountChanges).
    static uint64_t Any() { return _any; }

    static void ShapeChanged() {
        ++_shape;
        ++_any;
    }
    static void Changed() { ++_any; }
    // Writes a setting that a layout reads, counting a change only when the value differs.
    template <class T>
    static void Set(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Changed();
    }

private:
    static inline uint64_t _shape = 0;
    static inline uint64_t _any = 0;
};

}  // namespace engine
