#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace MemPool {

class IMemoryBlock {
public:
    virtual ~IMemoryBlock() = default;
    virtual void* GetMemory(std::size_t size) = 0;
    virtual void FreeMemory(void* pointer, std::size_t size) = 0;
};

/// One piece of a block. An allocation covers a run of chunks and is recorded in the first.
struct SMemoryChunk {
    std::byte* Data = nullptr;
    /// The bytes from here to the end of the block.
    std::size_t DataSize = 0;
    std::size_t UsedSize = 0;
    /// Whether this is the first chunk of its block.
    bool IsAllocationChunk = false;
    SMemoryChunk* Next = nullptr;
};

/// Hands out memory in whole chunks from blocks that it adds as needed. Not for several threads at once.
class ByteMemoryPool : public IMemoryBlock {
public:
    /// With `fill`, new memory reads 0xFF and freed memory 0xAA.
    ByteMemoryPool(std::size_t initialSize, std::size_t chunkSize, std::size_t minimalBlockSize,
                   bool fill = false);

    /// Throws std::bad_alloc when the pool cannot grow.
    void* GetMemory(std::size_t size) override;
    /// Ignores any pointer but one that GetMemory has handed out and that has not been freed since.
    void FreeMemory(void* pointer, std::size_t size) override;
    /// Whether a chunk, used or not, begins there.
    bool IsValidPointer(const void* pointer) const { return FindChunkHoldingPointerTo(pointer) != nullptr; }
    /// Adds a block of at least that size.
    void AllocateMemory(std::size_t size);

    std::size_t GetTotalSize() const { return _nTotalSize; }
    std::size_t GetUsedSize() const { return _nUsedSize; }
    std::size_t GetFreeSize() const { return _nTotalSize - _nUsedSize; }
    std::size_t GetChunkCount() const { return _nTotalSize / _nChunkSize; }
    std::size_t GetAllocationCount() const { return _nAllocations; }

private:
    struct SBlock {
        std::unique_ptr<std::byte[]> bytes;
        std::unique_ptr<SMemoryChunk[]> chunks;
    };

    /// Tells each chunk of a block how much of the block lies from it on.
    void RecalcChunkMemorySize(SMemoryChunk* chunks, std::size_t count) const;
    /// Records an allocation in the first of its chunks.
    void SetMemoryChunkValues(SMemoryChunk& chunk, std::size_t usedSize);
    std::size_t CalculateNeededChunks(std::size_t size) const;
    std::size_t CalculateBestMemoryBlockSize(std::size_t size) const;
    SMemoryChunk* FindChunkSuitableToHoldMemory(std::size_t size) const;
    SMemoryChunk* FindChunkHoldingPointerTo(const void* pointer) const;
    SMemoryChunk* SkipChunks(SMemoryChunk* chunk, std::size_t count) const;

    const std::size_t _nChunkSize;
    const std::size_t _nMinimalBlockSize;
    const bool _bFill;
    std::vector<SBlock> _vecBlock;
    SMemoryChunk* _pLastChunk = nullptr;
    /// Where the next search starts; never inside an allocation.
    SMemoryChunk* _pCursorChunk = nullptr;
    std::size_t _nTotalSize = 0;
    std::size_t _nUsedSize = 0;
    std::size_t _nAllocations = 0;
};

}  // namespace MemPool
