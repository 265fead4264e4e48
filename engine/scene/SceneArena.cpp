/*
 * Hands out memory for scene objects from blocks, moving a pointer forward in the current block of
 * the open arena made last and reusing freed places of the same size there. A release finds its
 * block by masking the address and goes to the arena that owns it, open or closed. Emptied blocks
 * are rewound or kept as spares while the arena is open. A closed arena gives out nothing more and
 * is deleted once its last block has emptied.
 */
#include "engine/scene/SceneArena.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer each object gets its own heap allocation, so that the tool can see a use
// after release.
#define TIDY_SCENE_ARENA 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TIDY_SCENE_ARENA 0
#endif
#endif
#ifndef TIDY_SCENE_ARENA
#define TIDY_SCENE_ARENA 1
#endif

namespace engine {

// Blocks are aligned to their size, so an object's block is found from its address alone.
struct SceneArena::Block {
    SceneArena* arena;
    std::size_t live;  // objects taken from the block and not yet released
    std::byte* next;   // where the next object goes
    Block* nextSpare;
};

// Written into the freed object's own bytes, so a granule must be able to hold a pointer.
struct SceneArena::FreeChunk {
    FreeChunk* next;
};

namespace {

constexpr std::size_t kBlockBytes = SceneArena::kBlockBytes;
constexpr std::size_t kGranule = SceneArena::kGranule;

constexpr std::size_t roundUp(std::size_t bytes) { return (bytes + kGranule - 1) / kGranule * kGranule; }

constexpr std::size_t kHeaderBytes = roundUp(sizeof(SceneArena::Block));

std::byte* firstObject(SceneArena::Block* block) { return reinterpret_cast<std::byte*>(block) + kHeaderBytes; }

std::byte* blockEnd(SceneArena::Block* block) { return reinterpret_cast<std::byte*>(block) + kBlockBytes; }

// Clearing the low bits needs a power-of-two block size: with blocks of 0x10000 bytes, an object
// at 0x5234A0 lies in the block at 0x520000.
SceneArena::Block* blockOf(void* object) {
    return reinterpret_cast<SceneArena::Block*>(reinterpret_cast<std::uintptr_t>(object) & ~(kBlockBytes - 1));
}

std::size_t heldBlocks = 0;

}  // namespace

SceneArena* SceneArena::open() {
    if (!TIDY_SCENE_ARENA) return nullptr;
    auto* arena = new SceneArena();
    openArenas().push_back(arena);
    return arena;
}

void SceneArena::close(SceneArena* arena) noexcept {
    if (!arena || !arena->open_) return;
    auto& open = openArenas();
    open.erase(std::find(open.begin(), open.end(), arena));
    arena->open_ = false;
    while (Block* spare = arena->spare_) {
        arena->spare_ = spare->nextSpare;
        arena->freeBlock(spare);
    }
    if (arena->current_ && arena->current_->live == 0) arena->freeBlock(arena->current_);
    // With no current block, give() lists nothing more and blockEmptied() frees each block still
    // in use as it empties.
    arena->current_ = nullptr;
    if (arena->blocks_ == 0) delete arena;
}

void* SceneArena::allocate(std::size_t bytes) {
    if (!TIDY_SCENE_ARENA || !comesFromBlocks(bytes)) return ::operator new(bytes);
    return openArenas().back()->take(roundUp(std::max<std::size_t>(bytes, 1)));
}

void SceneArena::release(void* object, std::size_t bytes) noexcept {
    if (!object) return;
    // The size must be the one given to allocate(): it decides between heap and block here and
    // picks the free list in give().
    if (!TIDY_SCENE_ARENA || !comesFromBlocks(bytes)) return ::operator delete(object);
    Block* block = blockOf(object);
    block->arena->give(block, object, roundUp(std::max<std::size_t>(bytes, 1)));
}

// Touches the block's count but not the object, so the place is not listed for reuse and comes
// back when the whole block empties. The object must be non-null and come from a block.
void SceneArena::releaseUnread(void* object) noexcept {
    Block* block = blockOf(object);
    if (--block->live == 0) block->arena->blockEmptied(block);
}

void* ArenaObject::operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    try {
        return SceneArena::allocate(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

std::size_t SceneArena::blocksHeld() { return heldBlocks; }

bool SceneArena::isPooling() { return TIDY_SCENE_ARENA; }

void* SceneArena::take(std::size_t bytes) {
    if (FreeChunk*& place = freed_[bytes / kGranule]) {
        void* object = place;
        place = place->next;
        ++current_->live;
        return object;
    }
    if (!current_ || current_->next + bytes > blockEnd(current_)) startFilling(spareOrNewBlock());
    void* object = current_->next;
    current_->next += bytes;
    ++current_->live;
    return object;
}

// Only places in the current block are listed, so a block that is left or emptied has none.
void SceneArena::give(Block* block, void* object, std::size_t bytes) noexcept {
    if (--block->live == 0) {
        blockEmptied(block);
    } else if (block == current_) {
        FreeChunk*& list = freed_[bytes / kGranule];
        list = new (object) FreeChunk{list};
    }
}

void SceneArena::startFilling(Block* block) noexcept {
    current_ = block;
    // The listed places lie in the block being left; take() would count them against the new one.
    freed_.fill(nullptr);
}

void SceneArena::blockEmptied(Block* block) noexcept {
    if (block == current_) {
        block->next = firstObject(block);
        // The rewound pointer will hand these places out again, so a list kept here would give the
        // same bytes twice.
        freed_.fill(nullptr);
    } else if (open_) {
        block->next = firstObject(block);
        block->nextSpare = spare_;
        spare_ = block;
    } else {
        freeBlock(block);
        // Nothing may touch the arena after this; give() and releaseUnread() return straight away.
        if (blocks_ == 0) delete this;
    }
}

SceneArena::Block* SceneArena::spareOrNewBlock() {
    Block* block = spare_;
    if (!block) return newBlock();
    spare_ = block->nextSpare;
    return block;
}

SceneArena::Block* SceneArena::newBlock() {
    void* memory = std::aligned_alloc(kBlockBytes, kBlockBytes);
    if (!memory) throw std::bad_alloc();
    // Counted only after the allocation has succeeded, so a throw leaves both totals right.
    ++blocks_;
    ++heldBlocks;
    auto* block = new (memory) Block{this, 0, nullptr, nullptr};
    block->next = firstObject(block);
    return block;
}

void SceneArena::freeBlock(Block* block) noexcept {
    --blocks_;
    --heldBlocks;
    std::free(block);
}

std::vector<SceneArena*>& SceneArena::openArenas() {
    // Never destroyed: objects that outlive main() still give their memory back. The first
    // arena is never closed: it serves what is made while no scene exists.
    static auto* arenas = new std::vector<SceneArena*>{new SceneArena()};
    return *arenas;
}

}  // namespace engine
