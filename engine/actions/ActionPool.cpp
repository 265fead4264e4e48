/*
 * Serves action memory from per-size lists of free blocks and passes larger requests to the
 * general heap. An empty list is filled by cutting up a fresh slab; a released block goes to the
 * front of its list and is the next one handed out. Blocks carry no record of their size, so
 * release must be given the same byte count as allocate. Nothing here takes a lock.
 */
#include "engine/actions/ActionPool.h"

#include <array>
#include <memory>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define TIDY_POOL_ACTIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TIDY_POOL_ACTIONS 0
#endif
#endif
#ifndef TIDY_POOL_ACTIONS
#define TIDY_POOL_ACTIONS 1
#endif

namespace engine {
namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kLargestPooled = 256;  // larger actions use the general heap
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

class Pools {
public:
    void* take(std::size_t bytes) {
        // Rounds up to whole granules: 40 bytes fall in class 3 and get a block of 48.
        const std::size_t sizeClass = (bytes + kGranule - 1) / kGranule;
        FreeBlock*& head = free_[sizeClass];
        if (!head) refill(head, sizeClass * kGranule);
        FreeBlock* block = head;
        head = block->next;
        return block;
    }

    void give(void* block, std::size_t bytes) {
        FreeBlock*& head = free_[(bytes + kGranule - 1) / kGranule];
        // The link is written into the released block itself, over whatever the action held there.
        head = new (block) FreeBlock{head};
    }

private:
    void refill(FreeBlock*& head, std::size_t blockBytes) {
        slabs_.push_back(std::make_unique<std::byte[]>(kSlabBytes));
        std::byte* slab = slabs_.back().get();
        // Cut from the end backwards, so that blocks are handed out in rising address order.
        // Blocks of 48 bytes give 1365 to a slab and leave 16 bytes unused.
        for (std::size_t at = kSlabBytes / blockBytes * blockBytes; at >= blockBytes; at -= blockBytes)
            head = new (slab + at - blockBytes) FreeBlock{head};
    }

    std::array<FreeBlock*, kLargestPooled / kGranule + 1> free_{};
    std::vector<std::unique_ptr<std::byte[]>> slabs_;
};

Pools& pools() {
    // Never destroyed: actions of nodes that outlive main() still give their blocks back.
    static Pools* instance = new Pools();
    return *instance;
}

}  // namespace

void* ActionPool::allocate(std::size_t bytes) {
    if (!TIDY_POOL_ACTIONS || bytes > kLargestPooled) return ::operator new(bytes);
    return pools().take(bytes);
}

void ActionPool::release(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (!TIDY_POOL_ACTIONS || bytes > kLargestPooled) return ::operator delete(block);
    pools().give(block, bytes);
}

}  // namespace engine
