#pragma once

// Bytes that a buffer leaves as they are when it grows, where a vector would
// zero them: for a buffer that is written whole straight away (a file read
// into it, a canvas decoded into it). In a batch of textures to PNG the
// zeroing was 1 % of the instructions, most of what the program did beyond
// the work of a plain C program on libpng.

#include <memory>
#include <utility>
#include <vector>

namespace direct {

template <typename T>
struct LeftUnset : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = LeftUnset<U>;
    };

    LeftUnset() = default;
    template <typename U>
    LeftUnset(const LeftUnset<U>&) noexcept
    {
    }

    template <typename U>
    void construct(U* at) noexcept
    {
        ::new (static_cast<void*>(at)) U;
    }
    template <typename U, typename... Arguments>
    void construct(U* at, Arguments&&... arguments)
    {
        ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
    }
};

using ByteBuffer = std::vector<unsigned char, LeftUnset<unsigned char>>;

} // namespace direct
