#include "skin/png_image.h"

#include "platform/afx/app.h"
#include "platform/resources.h"

Gdiplus::Image* LoadPngImage(UINT id)
{
    HMODULE module = AfxGetResourceHandle();
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id & 0xFFFF), TEXT("PNG"));
    const DWORD size = SizeofResource(module, resource);
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, resource)));
    // The picture decodes the resource's bytes at once and keeps no copy of them.
    return new Gdiplus::Image(bytes, size);
}
