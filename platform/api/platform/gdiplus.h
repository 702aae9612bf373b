// Images, graphics and text drawing in the style of GDI+.
#pragma once

#include <memory>
#include <string>

#include "platform/types.h"

namespace Gdiplus {

enum Status {
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    FileNotFound = 10,
    UnknownImageFormat = 13
};
enum Unit { UnitPixel = 2, UnitPoint = 3 };
enum FontStyle { FontStyleRegular = 0, FontStyleBold = 1 };
enum StringAlignment { StringAlignmentNear = 0, StringAlignmentCenter = 1, StringAlignmentFar = 2 };

using ARGB = DWORD;

using DebugEventProc = void (*)(int level, char* message);

// The real record's constructor fills in the version and the defaults.
struct GdiplusStartupInput {
    std::uint32_t GdiplusVersion;
    DebugEventProc DebugEventCallback;
    BOOL SuppressBackgroundThread;
    BOOL SuppressExternalCodecs;

    GdiplusStartupInput(DebugEventProc callback = nullptr, BOOL suppressBackgroundThread = FALSE,
                        BOOL suppressExternalCodecs = FALSE)
        : GdiplusVersion(1),
          DebugEventCallback(callback),
          SuppressBackgroundThread(suppressBackgroundThread),
          SuppressExternalCodecs(suppressExternalCodecs)
    {
    }
};
struct GdiplusStartupOutput;

Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output);
void GdiplusShutdown(ULONG_PTR token);

struct RectF {
    float X = 0, Y = 0, Width = 0, Height = 0;
    RectF() = default;
    RectF(float x, float y, float w, float h) : X(x), Y(y), Width(w), Height(h) {}
};

class Color {
public:
    explicit Color(ARGB argb = 0xFF000000) : m_argb(argb) {}
    ARGB GetValue() const { return m_argb; }

private:
    ARGB m_argb;
};

struct ImageData;

// A decoded picture. A picture that could not be decoded has size 0 x 0, draws nothing and reports its
// failure through GetLastStatus.
class Image {
public:
    // Decodes PNG bytes; the bytes need not outlive the image.
    Image(const BYTE* data, UINT size);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    UINT GetWidth();
    UINT GetHeight();
    Status GetLastStatus() const { return m_status; }
    // The decoded pixels, premultiplied ARGB; null for a picture that failed.
    const ImageData* Data() const { return m_data.get(); }

private:
    std::unique_ptr<ImageData> m_data;
    Status m_status;
};

class FontFamily {
public:
    explicit FontFamily(LPCWSTR name);
    static const FontFamily* GenericSansSerif();
    Status GetLastStatus() const { return m_status; }
    const char* Name() const { return m_name.c_str(); }

private:
    FontFamily() = default;
    std::string m_name;
    Status m_status = Ok;
};

class Font {
public:
    Font(const FontFamily* family, float size, int style, Unit unit);
    Status GetLastStatus() const { return m_status; }
    const std::string& Family() const { return m_family; }
    float Size() const { return m_size; }
    int Style() const { return m_style; }
    Unit GetUnit() const { return m_unit; }

private:
    std::string m_family;
    float m_size;
    int m_style;
    Unit m_unit;
    Status m_status = Ok;
};

class StringFormat {
public:
    explicit StringFormat(int flags = 0, WORD language = 0) : m_flags(flags), m_language(language) {}
    Status SetAlignment(StringAlignment a)
    {
        m_alignment = a;
        return Ok;
    }
    Status SetLineAlignment(StringAlignment a)
    {
        m_lineAlignment = a;
        return Ok;
    }
    StringAlignment GetAlignment() const { return m_alignment; }
    StringAlignment GetLineAlignment() const { return m_lineAlignment; }

private:
    int m_flags;
    WORD m_language;
    StringAlignment m_alignment = StringAlignmentNear;
    StringAlignment m_lineAlignment = StringAlignmentNear;
};

class Brush {
public:
    virtual ~Brush() = default;
    virtual ARGB GetArgb() const = 0;
};

class SolidBrush : public Brush {
public:
    explicit SolidBrush(const Color& color) : m_color(color) {}
    ARGB GetArgb() const override { return m_color.GetValue(); }

private:
    Color m_color;
};

struct GraphicsTarget;

// Draws on the bitmap selected into a device context, or on a window's own surface.
class Graphics {
public:
    explicit Graphics(HDC hdc);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    Status GetLastStatus() const { return m_status; }
    // Later drawing is moved by dx, dy on the target.
    Status TranslateTransform(float dx, float dy);
    Status DrawImage(Image* image, int x, int y, int width, int height);
    Status DrawImage(Image* image, const RectF& rect);
    Status DrawString(LPCWSTR text, int length, const Font* font, const RectF& layout, const StringFormat* format,
                      const Brush* brush);

private:
    std::unique_ptr<GraphicsTarget> m_target;
    Status m_status;
};

}  // namespace Gdiplus
