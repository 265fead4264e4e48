// Memory for what a scene is made of: its nodes, their action lists, the actions and the
// touch and key listeners. Handed one by one to the general heap, a scene of 8,000 nodes
// was some 800,000 objects scattered over the heap, and destroying it was a long run of
// frees over cold memory.
//
// Every scene opens an arena as it is made, and what is made from then on comes from the
// newest open arena, by bumping a pointer through large blocks: a scene's objects lie side
// by side, in the order they were made. Each block counts its live objects; freeing one only
// counts down, and an object freed while its block is still the one being filled leaves its
// place to the next object of its size (the parts a sequence is made from, a list that grew),
// so that short-lived objects do not spread the scene out. A block whose objects are all gone is kept for reuse while
// its arena is open and goes back to the heap once the arena is closed (its scene destroyed). An object that outlives
// its scene (a node taken out of it and kept) keeps its block, and only that block, until it goes too.
//
// Objects larger than a block's share go to the general heap. Everything here runs on the
// game's thread only. Under AddressSanitizer every object is its own heap object, so that a
// use after free is still caught.
#pragma once

#include <array>
#include <cstddef>
#include <new>
#include <vector>

namespace engine {

class SceneArena {
public:
    // Opens an arena: the newest open one is where new objects come from.
    static SceneArena* open();
    // Nothing new comes from the arena; its blocks go once their objects have gone.
    static void close(SceneArena* arena) noexcept;

    static void* allocate(std::size_t bytes);
    static void release(void* object, std::size_t bytes) noexcept;
    // Gives an object's memory back without reading or keeping its place: for an object
    // whose destruction would do nothing, let go without its destructor. Pooling only.
    static void releaseUnread(void* object) noexcept;

    // Blocks held from the heap by every arena together (0 without pooling).
    static std::size_t blocksHeld();
    // Whether objects come from blocks at all (false under AddressSanitizer).
    static bool isPooling();
    // Whether an object of that size comes from a block when pooling.
    static constexpr bool comesFromBlocks(std::size_t bytes) { return bytes <= kLargestObject; }

    struct Block;
    struct FreeChunk;
    static constexpr std::size_t kBlockBytes = 64 * 1024;
    static constexpr std::size_t kGranule = alignof(std::max_align_t);
    static constexpr std::size_t kLargestObject = 2048;  // larger objects come from the general heap

private:
    SceneArena() = default;
    // Oldest first; objects come from the last.
    static std::vector<SceneArena*>& openArenas();
    void* take(std::size_t bytes);
    void give(Block* block, void* object, std::size_t bytes) noexcept;
    void blockEmptied(Block* block) noexcept;
    void startFilling(Block* block) noexcept;
    Block* spareOrNewBlock();
    Block* newBlock();
    void freeBlock(Block* block) noexcept;

    Block* current_ = nullptr;  // the block being filled
    // Places freed in the current block, one list per size.
    std::array<FreeChunk*, kLargestObject / kGranule + 1> freed_{};
    Block* spare_ = nullptr;  // emptied blocks, kept for reuse while open
    std::size_t blocks_ = 0;  // blocks of this arena, spare ones included
    bool open_ = true;
};

// For the lists that belong to arena objects (a node's actions), so that they lie beside them.
template <class T>
struct ArenaAllocator {
    using value_type = T;
    ArenaAllocator() = default;
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(SceneArena::allocate(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { SceneArena::release(block, n * sizeof(T)); }
    template <class U>
    bool operator==(const ArenaAllocator<U>&) const {
        return true;
    }
};

template <class T>
using ArenaVector = std::vector<T, ArenaAllocator<T>>;

// A base that gives a class, and every class derived from it, its memory from the scene arena.
struct ArenaObject {
    static void* operator new(std::size_t bytes) { return SceneArena::allocate(bytes); }
    static void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept;
    static void operator delete(void* object, std::size_t bytes) noexcept { SceneArena::release(object, bytes); }
};

}  // namespace engine
