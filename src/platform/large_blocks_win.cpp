// Large blocks of memory straight from the system. A heap keeps the pages of
// a freed block that lies between blocks still in use (Wine's heap does so
// for blocks up to about 500 KB), so the big buffers the program needs only
// for a moment (a panel line drawn at sixteen times its size, a picture
// decoded on its way into a layer) would stay in its memory for good.
// Blocks from here go back to the system whole when freed.
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

constexpr size_t LargeBlock = 64 * 1024;
// Before every block: where it came from. 16 bytes keep the block aligned
// as malloc's are.
constexpr size_t Header = 16;
constexpr uint32_t FromHeap = 0x70616568;    // "heap"
constexpr uint32_t FromSystem = 0x6d657973;  // "sysm"

void* allocate(size_t size) noexcept {
    if (size == 0) size = 1;
    if (size > SIZE_MAX - Header) return nullptr;
    void* base = size >= LargeBlock ? VirtualAlloc(nullptr, size + Header, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)
                                    : std::malloc(size + Header);
    if (!base) return nullptr;
    *static_cast<uint32_t*>(base) = size >= LargeBlock ? FromSystem : FromHeap;
    return static_cast<char*>(base) + Header;
}

void release(void* block) noexcept {
    if (!block) return;
    void* base = static_cast<char*>(block) - Header;
    if (*static_cast<const uint32_t*>(base) == FromSystem)
        VirtualFree(base, 0, MEM_RELEASE);
    else
        std::free(base);
}

void* allocateOrThrow(size_t size) {
    if (void* block = allocate(size)) return block;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(size_t size) { return allocateOrThrow(size); }
void* operator new[](size_t size) { return allocateOrThrow(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* block) noexcept { release(block); }
void operator delete[](void* block) noexcept { release(block); }
void operator delete(void* block, size_t) noexcept { release(block); }
void operator delete[](void* block, size_t) noexcept { release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { release(block); }
