/*
 * Sets or clears a pair's bit in both layers' rows, keeping the table symmetric; an invalid layer
 * changes nothing.
 */
#include "platform/physics/CollisionMatrix.h"

namespace engine {

void CollisionMatrix::Ignore(int a, int b, bool ignore) {
    if (!Valid(a) || !Valid(b)) return;
    auto set = [&](int row, int column) {
        unsigned& bits = _collides[static_cast<size_t>(row)];
        if (ignore) bits &= ~(1u << column);
        else bits |= 1u << column;
    };
    set(a, b);
    set(b, a);
}

}  // namespace engine
