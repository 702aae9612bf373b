// Fixed global memory blocks: the handle is the block's address, and the block's size sits just before it.
#include <cstdlib>
#include <cstring>

#include "platform/stream.h"

namespace {

// Room for the size, kept so that the block itself stays aligned for any type.
constexpr SIZE_T kHeader = alignof(std::max_align_t);

BYTE* HeaderOf(HGLOBAL memory) { return static_cast<BYTE*>(memory) - kHeader; }

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes)
{
    if (flags != GMEM_FIXED) return nullptr;
    auto* header = static_cast<BYTE*>(std::malloc(kHeader + bytes));
    if (!header) return nullptr;
    std::memcpy(header, &bytes, sizeof(bytes));
    return header + kHeader;
}

SIZE_T GlobalSize(HGLOBAL memory)
{
    if (!memory) return 0;
    SIZE_T bytes = 0;
    std::memcpy(&bytes, HeaderOf(memory), sizeof(bytes));
    return bytes;
}

HGLOBAL GlobalFree(HGLOBAL memory)
{
    if (memory) std::free(HeaderOf(memory));
    return nullptr;
}

// Local blocks come from malloc as they are: no header.
HLOCAL LocalFree(HLOCAL memory)
{
    std::free(memory);
    return nullptr;
}
