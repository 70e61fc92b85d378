// Global memory blocks behind 16-bit handles.
//
// Handles are handed out in rotation (1, 2, ... 65535, then 1 again, skipping
// those in use), so a freed handle stays invalid for as long as possible and a
// stale handle finds nothing instead of someone else's block. Every block is
// zero-filled, with or without GMEM_ZEROINIT, so no call ever sees leftover
// bytes. The size asked for is the size reported. Like Windows 3.1 in
// enhanced mode, a block holds at most kMaxBlockSize bytes.
//
// A locked block cannot be freed (GlobalFree returns the handle), so a pointer
// from GlobalLock stays valid until GlobalUnlock.
#include "win/kernel/kernel.h"

#include <cstdlib>
#include <unordered_map>

namespace win {
namespace {

constexpr DWORD kMaxBlockSize = 0x00FF0000; // 16 MiB less 64 KiB

struct Block {
    void* data = nullptr; // calloc'ed, at least one byte
    DWORD size = 0;
    unsigned locks = 0;
};

struct GlobalHeap {
    std::unordered_map<HGLOBAL, Block> blocks;
    HGLOBAL last = 0;
};

// Never destroyed: a module may free its blocks from its unload entry.
GlobalHeap& heap()
{
    static auto* global = new GlobalHeap;
    return *global;
}

Block* block_of(HGLOBAL memory)
{
    auto& blocks = heap().blocks;
    auto it = memory ? blocks.find(memory) : blocks.end();
    return it == blocks.end() ? nullptr : &it->second;
}

HGLOBAL next_free_handle()
{
    GlobalHeap& global = heap();
    for (unsigned tries = 0; tries < 0xFFFF; ++tries) {
        global.last = static_cast<HGLOBAL>(global.last == 0xFFFF ? 1 : global.last + 1);
        if (!global.blocks.count(global.last))
            return global.last;
    }
    return 0;
}

} // namespace

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes)
{
    (void)flags; // fixed or moveable, every block is zero-filled and never moves
    if (bytes > kMaxBlockSize)
        return 0;
    HGLOBAL handle = next_free_handle();
    if (!handle)
        return 0;
    void* data = std::calloc(bytes ? bytes : 1, 1);
    if (!data)
        return 0;
    heap().blocks.emplace(handle, Block {data, bytes, 0});
    return handle;
}

void* GlobalLock(HGLOBAL memory)
{
    Block* block = block_of(memory);
    if (!block)
        return nullptr;
    ++block->locks;
    return block->data;
}

BOOL GlobalUnlock(HGLOBAL memory)
{
    Block* block = block_of(memory);
    if (!block || block->locks == 0)
        return FALSE;
    return --block->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL memory)
{
    Block* block = block_of(memory);
    if (!block || block->locks > 0)
        return memory;
    std::free(block->data);
    heap().blocks.erase(memory);
    return 0;
}

DWORD GlobalSize(HGLOBAL memory)
{
    Block* block = block_of(memory);
    return block ? block->size : 0;
}

int global_blocks_in_use() { return static_cast<int>(heap().blocks.size()); }

} // namespace win
