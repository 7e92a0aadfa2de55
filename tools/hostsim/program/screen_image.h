// Pixels of a part of the screen, as a person sees them: read to tell a message box's icon
// and saved as PNG for the documentation's pictures.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolvane::hostsim {

struct ScreenImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, rows from the top

    std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * width + x] & 0xFFFFFFu;
    }
};

// What the screen shows inside `area` (screen coordinates); nothing when it cannot be read.
std::optional<ScreenImage> CaptureScreen(const RECT& area);

// An icon as a static control draws it at `width` x `height` on a `background` colour.
std::optional<ScreenImage> RenderIcon(HICON icon, int width, int height, std::uint32_t background);

// Writes the image as a PNG file: nothing, or what failed.
std::optional<std::string> SavePng(const ScreenImage& image, const std::wstring& path);

}  // namespace tolvane::hostsim
