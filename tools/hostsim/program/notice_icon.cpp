// The icon control's pixels compared with the system's stop and information icons, drawn at
// the same size on the same background.
#include "tools/hostsim/program/notice_icon.h"

#include <cstddef>

#include "tools/hostsim/program/screen_image.h"

namespace tolvane::hostsim {

namespace {

struct KnownIcon {
    WORD resource;  // the system icon's id, as IDI_HAND and IDI_ASTERISK give it
    const char* kind;
};
const KnownIcon kKnownIcons[] = {{32513, "error"}, {32516, "information"}};

// Share of equal pixels, from 0 to 1.
double Likeness(const ScreenImage& a, const ScreenImage& b) {
    std::size_t equal = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) equal += a.At(x, y) == b.At(x, y) ? 1 : 0;
    }
    return static_cast<double>(equal) / static_cast<double>(a.pixels.size());
}

}  // namespace

std::optional<std::string> NoticeIconKind(HWND icon_control) {
    // Smoothing may differ at a few edge pixels; another icon differs in most of them.
    constexpr double kSameIcon = 0.9;
    RECT area{};
    if (!GetClientRect(icon_control, &area)) return std::nullopt;
    MapWindowPoints(icon_control, nullptr, reinterpret_cast<POINT*>(&area), 2);
    const auto shown = CaptureScreen(area);
    if (!shown) return std::nullopt;
    const std::uint32_t background = shown->At(0, 0);
    for (const KnownIcon& known : kKnownIcons) {
        const auto icon =
            static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(known.resource), IMAGE_ICON,
                                          shown->width, shown->height, LR_SHARED));
        if (icon == nullptr) continue;
        const auto drawn = RenderIcon(icon, shown->width, shown->height, background);
        if (drawn && Likeness(*shown, *drawn) >= kSameIcon) return std::string(known.kind);
    }
    return std::nullopt;
}

}  // namespace tolvane::hostsim
