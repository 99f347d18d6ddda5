#pragma once

#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

/// Blocks of one size for the parts of search nodes, of which a search makes hundreds of thousands: carved
/// from slabs, with no header of the allocator's own, and handed back for reuse, never to the system. Any
/// thread may take and return them.
template <std::size_t Size, std::size_t Alignment = alignof(void*)>
class NodePool {
public:
    static void* take() {
        NodePool& pool = instance();
        const std::scoped_lock lock(pool._mutex);
        if (!pool._pFree) pool.addSlab();
        Block* block = pool._pFree;
        pool._pFree = block->pNext;
        return block;
    }

    static void give(void* memory) {
        if (!memory) return;
        NodePool& pool = instance();
        const std::scoped_lock lock(pool._mutex);
        auto* block = static_cast<Block*>(memory);
        block->pNext = pool._pFree;
        pool._pFree = block;
    }

private:
    static constexpr std::size_t BLOCK_SIZE = (Size + Alignment - 1) / Alignment * Alignment;
    static constexpr std::size_t BLOCKS_PER_SLAB = 65536 / BLOCK_SIZE;

    union Block {
        Block* pNext;
        alignas(Alignment) std::byte bytes[BLOCK_SIZE];
    };

    // Lives as long as the program: nodes may be freed by the last destructors of all.
    static NodePool& instance() {
        static NodePool* pool = new NodePool;
        return *pool;
    }

    void addSlab() {
        Block* slab = new Block[BLOCKS_PER_SLAB];
        for (std::size_t i = 0; i < BLOCKS_PER_SLAB; ++i) {
            slab[i].pNext = _pFree;
            _pFree = &slab[i];
        }
    }

    std::mutex _mutex;
    Block* _pFree = nullptr;
};

/// Gives a class its blocks from the pool of its size.
#define KIVO_POOLED(Class)                                                                       \
    static void* operator new(std::size_t size) {                                                \
        return size == sizeof(Class) ? NodePool<sizeof(Class), alignof(Class)>::take()           \
                                     : ::operator new(size);                                     \
    }                                                                                            \
    static void operator delete(void* memory, std::size_t size) {                                \
        if (size == sizeof(Class)) return NodePool<sizeof(Class), alignof(Class)>::give(memory); \
        ::operator delete(memory);                                                               \
    }

/// The same for a standard container's elements, one at a time; anything larger comes from the heap.
template <typename T>
struct NodePoolAllocator {
    using value_type = T;

    NodePoolAllocator() = default;
    template <typename U>
    NodePoolAllocator(const NodePoolAllocator<U>&) {}

    T* allocate(std::size_t count) {
        if (count == 1) return static_cast<T*>(NodePool<sizeof(T), alignof(T)>::take());
        return static_cast<T*>(::operator new(count * sizeof(T)));
    }
    void deallocate(T* memory, std::size_t count) {
        if (count == 1) return NodePool<sizeof(T), alignof(T)>::give(memory);
        ::operator delete(memory);
    }

    template <typename U>
    bool operator==(const NodePoolAllocator<U>&) const {
        return true;
    }
};
