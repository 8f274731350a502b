#pragma once

#include <utility>

/// Thin owners of OpenGL ES 3.0 objects. They need a current context from construction to destruction.
namespace qh::gl {

/// Owns the number by which OpenGL knows one object.
class Name {
public:
    using Deleter = void (*)(unsigned);

    Name(unsigned id, Deleter deleter) : value(id), release(deleter) {}
    Name(Name&& other) noexcept : value(std::exchange(other.value, 0)), release(other.release) {}

    Name& operator=(Name&& other) noexcept {
        std::swap(value, other.value);
        std::swap(release, other.release);
        return *this;
    }

    ~Name() {
        if (value != 0) {
            release(value);
        }
    }

    unsigned Get() const { return value; }

private:
    unsigned value;
    Deleter release;
};

}  // namespace qh::gl
