// Memory for actions. A scene may carry a hundred thousand of them, each a small object;
// handed one by one to the general heap they made a scene's tear-down a long run of frees
// (and glibc then consolidates them all in the scene's last large free). Actions come from
// slabs of equal blocks instead, one list of free blocks per size: freeing one puts its
// block back on its list, and a new action of that size takes it again. The slabs live as
// long as the program. Actions are made and destroyed on the game's thread only.
//
// Under AddressSanitizer every action is its own heap object again, so that a use after
// free is still caught.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class ActionPool {
public:
    static void* allocate(std::size_t bytes);
    static void release(void* block, std::size_t bytes) noexcept;
};

// For the lists inside actions (a sequence's children), so that they come from the pool too.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(ActionPool::allocate(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { ActionPool::release(block, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const {
        return true;
    }
};

template <class T>
using PooledVector = std::vector<T, PoolAllocator<T>>;

}  // namespace engine
