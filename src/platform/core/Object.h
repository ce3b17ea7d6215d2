#pragma once

#include <memory>

namespace engine {

class Object;

// Shared liveness cell: weak handles read an object through it, and it is cleared
// when the object is destroyed, so every handle then reads as none.
struct ObjectCell {
    Object* object = nullptr;
};

// Base of everything that lives in a scene (game objects and components).
class Object {
public:
    Object() : _cell(std::make_shared<ObjectCell>(ObjectCell{this})) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { _cell->object = nullptr; }

    const std::shared_ptr<ObjectCell>& Cell() const { return _cell; }

private:
    std::shared_ptr<ObjectCell> _cell;
};

}  // namespace engine
