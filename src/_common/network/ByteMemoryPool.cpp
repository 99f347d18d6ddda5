#include "_common/network/ByteMemoryPool.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>

namespace MemPool {
namespace {

constexpr std::byte NEW_MEMORY_MARK{0xFF};
constexpr std::byte FREED_MEMORY_MARK{0xAA};

}  // namespace

ByteMemoryPool::ByteMemoryPool(std::size_t initialSize, std::size_t chunkSize, std::size_t minimalBlockSize,
                               bool fill)
    : _nChunkSize(std::max<std::size_t>(chunkSize, 1)), _nMinimalBlockSize(minimalBlockSize), _bFill(fill) {
    AllocateMemory(initialSize);
}

void ByteMemoryPool::AllocateMemory(std::size_t size) {
    const std::size_t blockSize = CalculateBestMemoryBlockSize(size);
    const std::size_t count = blockSize / _nChunkSize;
    _vecBlock.push_back(
        {std::make_unique_for_overwrite<std::byte[]>(blockSize), std::make_unique<SMemoryChunk[]>(count)});
    const SBlock& block = _vecBlock.back();
    if (_bFill) std::fill_n(block.bytes.get(), blockSize, NEW_MEMORY_MARK);

    for (std::size_t index = 0; index < count; ++index) {
        SMemoryChunk& chunk = block.chunks[index];
        chunk = {.Data = &block.bytes[index * _nChunkSize], .IsAllocationChunk = index == 0};
        if (_pLastChunk) _pLastChunk->Next = &chunk;
        _pLastChunk = &chunk;
    }
    RecalcChunkMemorySize(block.chunks.get(), count);
    _pCursorChunk = &block.chunks[0];
    _nTotalSize += blockSize;
}

void ByteMemoryPool::RecalcChunkMemorySize(SMemoryChunk* chunks, std::size_t count) const {
    for (std::size_t index = 0; index < count; ++index)
        chunks[index].DataSize = (count - index) * _nChunkSize;
}

void* ByteMemoryPool::GetMemory(std::size_t size) {
    const std::size_t neededSize = CalculateBestMemoryBlockSize(size);
    SMemoryChunk* chunk = FindChunkSuitableToHoldMemory(neededSize);
    if (!chunk) {
        AllocateMemory(std::max(neededSize, _nMinimalBlockSize));
        chunk = FindChunkSuitableToHoldMemory(neededSize);
    }
    SetMemoryChunkValues(*chunk, neededSize);
    _pCursorChunk = chunk;
    return chunk->Data;
}

void ByteMemoryPool::SetMemoryChunkValues(SMemoryChunk& chunk, std::size_t usedSize) {
    chunk.UsedSize = usedSize;
    _nUsedSize += usedSize;
    ++_nAllocations;
}

void ByteMemoryPool::FreeMemory(void* pointer, std::size_t) {
    SMemoryChunk* chunk = FindChunkHoldingPointerTo(pointer);
    if (!chunk || chunk->UsedSize == 0) return;
    if (_bFill) std::fill_n(chunk->Data, chunk->UsedSize, FREED_MEMORY_MARK);
    _nUsedSize -= chunk->UsedSize;
    chunk->UsedSize = 0;
    --_nAllocations;
}

std::size_t ByteMemoryPool::CalculateNeededChunks(std::size_t size) const {
    return size == 0 ? 1 : (size - 1) / _nChunkSize + 1;
}

std::size_t ByteMemoryPool::CalculateBestMemoryBlockSize(std::size_t size) const {
    if (size > std::numeric_limits<std::size_t>::max() - _nChunkSize) throw std::bad_alloc();
    return CalculateNeededChunks(size) * _nChunkSize;
}

SMemoryChunk* ByteMemoryPool::FindChunkSuitableToHoldMemory(std::size_t size) const {
    const std::size_t needed = CalculateNeededChunks(size);
    SMemoryChunk* chunk = _pCursorChunk;
    std::size_t freeRun = 0;
    // A little more than one lap, for a free run that the cursor stands in the middle of.
    for (std::size_t visited = 0; visited < GetChunkCount() + needed;) {
        if (chunk->IsAllocationChunk) freeRun = 0;
        freeRun = chunk->UsedSize == 0 ? freeRun + 1 : 0;
        if (freeRun == needed) return chunk - (needed - 1);
        const std::size_t covered = CalculateNeededChunks(chunk->UsedSize);
        chunk = SkipChunks(chunk, covered);
        visited += covered;
    }
    return nullptr;
}

SMemoryChunk* ByteMemoryPool::FindChunkHoldingPointerTo(const void* pointer) const {
    for (const SBlock& block : _vecBlock) {
        // An address below the block wraps round to a huge offset.
        const std::size_t offset =
            reinterpret_cast<std::uintptr_t>(pointer) - reinterpret_cast<std::uintptr_t>(block.bytes.get());
        if (offset < block.chunks[0].DataSize && offset % _nChunkSize == 0)
            return &block.chunks[offset / _nChunkSize];
    }
    return nullptr;
}

SMemoryChunk* ByteMemoryPool::SkipChunks(SMemoryChunk* chunk, std::size_t count) const {
    // A run lies within one block, whose chunks are an array. The list wraps round at its end.
    SMemoryChunk* next = chunk[count - 1].Next;
    return next ? next : &_vecBlock.front().chunks[0];
}

}  // namespace MemPool
