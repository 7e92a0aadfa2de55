// Screen pixels through GDI into a 32-bit DIB section, and PNG files through WIC.
#include "tools/hostsim/program/screen_image.h"

#include <wincodec.h>
#include <wrl/client.h>

#include <cstring>

#include "tools/hostsim/step_failure.h"
#include "windows/unique_owners.h"

namespace tolvane::hostsim {

using Microsoft::WRL::ComPtr;

namespace {

// Lets `draw` paint into a blank 32-bit image of the given size and returns what it painted.
template <typename Draw>
std::optional<ScreenImage> Drawn(int width, int height, Draw draw) {
    if (width <= 0 || height <= 0) return std::nullopt;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // rows from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const windows::UniqueHdc dc(CreateCompatibleDC(nullptr));
    void* bits = nullptr;
    const windows::UniqueHgdiobj bitmap(
        CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!dc || !bitmap) return std::nullopt;
    bool drawn = false;
    {
        const windows::UniqueSelectObject selected = windows::SelectInto(dc.get(), bitmap.get());
        drawn = draw(dc.get());
        GdiFlush();
    }
    if (!drawn) return std::nullopt;
    ScreenImage image{width, height, std::vector<std::uint32_t>(std::size_t(width) * height)};
    std::memcpy(image.pixels.data(), bits, image.pixels.size() * sizeof(std::uint32_t));
    return image;
}

}  // namespace

std::optional<ScreenImage> CaptureScreen(const RECT& area) {
    const windows::UniqueHdcWindow screen = windows::GetWindowDc(nullptr);
    if (!screen) return std::nullopt;
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    return Drawn(width, height, [&](HDC dc) {
        return BitBlt(dc, 0, 0, width, height, screen.get(), area.left, area.top, SRCCOPY) != 0;
    });
}

std::optional<ScreenImage> RenderIcon(HICON icon, int width, int height, std::uint32_t background) {
    return Drawn(width, height, [&](HDC dc) {
        const COLORREF fill =
            RGB((background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF);
        const windows::UniqueHgdiobj brush(CreateSolidBrush(fill));
        const RECT all{0, 0, width, height};
        FillRect(dc, &all, static_cast<HBRUSH>(brush.get()));
        return DrawIconEx(dc, 0, 0, icon, width, height, 0, nullptr, DI_NORMAL) != 0;
    });
}

std::optional<std::string> SavePng(const ScreenImage& image, const std::wstring& path) {
    ComPtr<IWICImagingFactory> factory;
    HRESULT result = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_PPV_ARGS(factory.GetAddressOf()));
    if (FAILED(result)) return StepFailed("Creating the imaging factory", result);
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    ComPtr<IPropertyBag2> frame_options;
    // Opaque BGRA, the form every PNG encoder takes as it is.
    std::vector<std::uint32_t> opaque(image.pixels);
    for (std::uint32_t& pixel : opaque) pixel |= 0xFF000000u;
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
    const UINT stride = static_cast<UINT>(image.width) * sizeof(std::uint32_t);
    const UINT bytes = stride * static_cast<UINT>(image.height);
    // Each step runs only when the one before succeeded.
    if (SUCCEEDED(result = factory->CreateStream(stream.GetAddressOf())) &&
        SUCCEEDED(result = stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) &&
        SUCCEEDED(result = factory->CreateEncoder(GUID_ContainerFormatPng, nullptr,
                                                  encoder.GetAddressOf())) &&
        SUCCEEDED(result = encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) &&
        SUCCEEDED(
            result = encoder->CreateNewFrame(frame.GetAddressOf(), frame_options.GetAddressOf())) &&
        SUCCEEDED(result = frame->Initialize(frame_options.Get())) &&
        SUCCEEDED(result = frame->SetSize(image.width, image.height)) &&
        SUCCEEDED(result = frame->SetPixelFormat(&format)) &&
        SUCCEEDED(result = IsEqualGUID(format, GUID_WICPixelFormat32bppBGRA)
                               ? S_OK
                               : WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT) &&
        SUCCEEDED(result = frame->WritePixels(image.height, stride, bytes,
                                              reinterpret_cast<BYTE*>(opaque.data()))) &&
        SUCCEEDED(result = frame->Commit()) && SUCCEEDED(result = encoder->Commit())) {
        return std::nullopt;
    }
    return StepFailed("Writing a PNG file", result);
}

}  // namespace tolvane::hostsim
