#include "skin/png_image.h"

#include <cstring>

#include "platform/afx/app.h"
#include "platform/ours/display_scale.h"
#include "platform/resources.h"
#include "platform/stream.h"

// The picture decodes from a stream over a private copy of the resource's bytes, which must last as long as the
// picture: the picture holds the stream, and the stream frees the copy when the last of them lets go.
Gdiplus::Image* LoadPngImage(UINT id)
{
    HMODULE module = AfxGetResourceHandle();
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id & 0xFFFF), TEXT("PNG"));
    const DWORD size = SizeofResource(module, resource);
    const void* bytes = LockResource(LoadResource(module, resource));
    HGLOBAL copy = GlobalAlloc(GMEM_FIXED, size);
    if (copy && bytes) std::memcpy(copy, bytes, size);
    IStream* stream = nullptr;
    if (copy && FAILED(CreateStreamOnHGlobal(copy, TRUE, &stream))) GlobalFree(copy);
    auto* image = new Gdiplus::Image(stream);
    if (stream) stream->Release();
    return image;
}

SIZE DisplaySize(Gdiplus::Image* picture)
{
    return {DisplayPixels(static_cast<int>(picture->GetWidth())),
            DisplayPixels(static_cast<int>(picture->GetHeight()))};
}
