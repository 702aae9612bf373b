// The COM stream over a fixed global memory block: reads, writes and seeks within the block's bytes.
#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/stream.h"

namespace {

// The block and whether the last stream over it frees it; clones share it.
struct Block {
    HGLOBAL memory;
    bool deleteOnRelease;
    // With the flag off the memory stays with the caller, who must keep it until the last stream
    // is gone, since the streams hold only its address.
    ~Block()
    {
        if (deleteOnRelease) GlobalFree(memory);
    }
};

// Each stream has its own position and reference count; only the Block is shared. A write through
// one clone therefore shows in the others, while a seek in one does not move the rest.
class HGlobalStream final : public IStream {
public:
    HGlobalStream(std::shared_ptr<Block> block, ULONGLONG position) : m_block(std::move(block)), m_position(position) {}

    // A successful query adds a reference that the asker must release; an unknown interface sets
    // the result to null and leaves the count alone.
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object) return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_ISequentialStream || iid == IID_IStream) {
            *object = static_cast<IStream*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++m_refCount; }
    ULONG Release() override
    {
        // The count is kept in a local because the object, and m_refCount with it, may be gone
        // before the return.
        const ULONG left = --m_refCount;
        if (left == 0) delete this;
        return left;
    }

    // Reads what is left when cb asks for more: in a 10-byte block at position 8, a cb of 4 copies
    // 2 bytes, moves to 10 and returns S_FALSE. At the end or past it, count is 0.
    HRESULT Read(void* pv, ULONG cb, ULONG* pcbRead) override
    {
        if (!pv) return STG_E_INVALIDPOINTER;
        const ULONG count = static_cast<ULONG>(std::min<ULONGLONG>(cb, Remaining()));
        std::memcpy(pv, Bytes() + m_position, count);
        m_position += count;
        if (pcbRead) *pcbRead = count;
        return count == cb ? S_OK : S_FALSE;
    }

    // A fixed block cannot grow: writing past its end writes what fits and reports the medium full.
    HRESULT Write(const void* pv, ULONG cb, ULONG* pcbWritten) override
    {
        if (!pv) return STG_E_INVALIDPOINTER;
        // The minimum is taken in 64 bits and can't exceed cb, so narrowing it to ULONG loses
        // nothing.
        const ULONG count = static_cast<ULONG>(std::min<ULONGLONG>(cb, Remaining()));
        std::memcpy(Bytes() + m_position, pv, count);
        m_position += count;
        if (pcbWritten) *pcbWritten = count;
        return count == cb ? S_OK : STG_E_MEDIUMFULL;
    }

    // The move is signed and counts from the chosen base: in a 10-byte block, -3 from
    // STREAM_SEEK_END gives 7. A result below zero is refused and leaves the position alone. One
    // past the end is accepted, and Remaining() is then 0.
    HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPosition) override
    {
        LONGLONG base = 0;
        switch (origin) {
        case STREAM_SEEK_SET: break;
        case STREAM_SEEK_CUR: base = static_cast<LONGLONG>(m_position); break;
        case STREAM_SEEK_END: base = static_cast<LONGLONG>(Size()); break;
        default: return STG_E_INVALIDFUNCTION;
        }
        if (base + move.QuadPart < 0) return STG_E_INVALIDFUNCTION;
        m_position = static_cast<ULONGLONG>(base + move.QuadPart);
        if (newPosition) newPosition->QuadPart = m_position;
        return S_OK;
    }

    HRESULT SetSize(ULARGE_INTEGER size) override { return size.QuadPart <= Size() ? S_OK : STG_E_MEDIUMFULL; }

    // Hands the block's bytes straight to the target's Write, without a buffer between them, and
    // returns the target's result. pcbRead gets the bytes offered, pcbWritten the bytes the target
    // says it took.
    HRESULT CopyTo(IStream* target, ULARGE_INTEGER cb, ULARGE_INTEGER* pcbRead, ULARGE_INTEGER* pcbWritten) override
    {
        if (!target) return STG_E_INVALIDPOINTER;
        const ULONG count = static_cast<ULONG>(std::min<ULONGLONG>(cb.QuadPart, Remaining()));
        ULONG written = 0;
        const HRESULT result = target->Write(Bytes() + m_position, count, &written);
        m_position += count;
        if (pcbRead) pcbRead->QuadPart = count;
        if (pcbWritten) pcbWritten->QuadPart = written;
        return result;
    }

    // The stream writes straight into the block: there is nothing to commit or take back.
    HRESULT Commit(DWORD) override { return S_OK; }
    HRESULT Revert() override { return S_OK; }
    HRESULT LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }
    HRESULT UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }

    HRESULT Stat(STATSTG* stat, DWORD) override
    {
        if (!stat) return STG_E_INVALIDPOINTER;
        *stat = STATSTG{};
        stat->type = STGTY_STREAM;
        stat->cbSize.QuadPart = Size();
        return S_OK;
    }

    // The clone starts at this stream's current position with a reference count of its own, and
    // its share in m_block keeps the memory alive after this stream is released.
    HRESULT Clone(IStream** clone) override
    {
        if (!clone) return STG_E_INVALIDPOINTER;
        *clone = new HGlobalStream(m_block, m_position);
        return S_OK;
    }

    HGLOBAL Memory() const { return m_block->memory; }

private:
    BYTE* Bytes() const { return static_cast<BYTE*>(m_block->memory); }
    ULONGLONG Size() const { return GlobalSize(m_block->memory); }
    // The comparison comes first because the subtraction is unsigned: with the position past the
    // end it would wrap to a huge count.
    ULONGLONG Remaining() const { return m_position < Size() ? Size() - m_position : 0; }

    std::shared_ptr<Block> m_block;
    ULONGLONG m_position;
    // Starts at 1: whoever receives the new stream holds that reference without calling AddRef.
    ULONG m_refCount = 1;
};

}  // namespace

HRESULT CreateStreamOnHGlobal(HGLOBAL memory, BOOL deleteOnRelease, LPSTREAM* stream)
{
    if (!stream) return E_INVALIDARG;
    *stream = nullptr;
    // A null block asks for a new, growing one, which no caller here needs.
    if (!memory) return E_INVALIDARG;
    *stream = new HGlobalStream(std::shared_ptr<Block>(new Block{memory, deleteOnRelease != FALSE}), 0);
    return S_OK;
}

// Works only for streams made by CreateStreamOnHGlobal and their clones; for another stream, or
// null, the cast gives null and the handle is cleared. The handle returned still belongs to the
// Block, so the caller must not free it while deleteOnRelease is set.
HRESULT GetHGlobalFromStream(LPSTREAM stream, HGLOBAL* memory)
{
    if (!memory) return E_INVALIDARG;
    const auto* over = dynamic_cast<HGlobalStream*>(stream);
    *memory = over ? over->Memory() : nullptr;
    return over ? S_OK : E_INVALIDARG;
}
