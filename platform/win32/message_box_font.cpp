// The monitor's DPI and the metrics for a DPI come from functions that older Windows lacks, so
// both are looked up at run time: the program imports only what every Windows has.
#include "platform/win32/message_box_font.h"

#include <shellscalingapi.h>

#include "windows/library_export.h"
#include "windows/unique_owners.h"

namespace tolvane::win32 {

namespace {

using windows::UniqueHmodule;

// From the system's own folder only, never from where the program was started.
UniqueHmodule SystemLibrary(const wchar_t* name) {
    return UniqueHmodule(LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
}

NONCLIENTMETRICSW EmptyMetrics() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    return metrics;
}

std::optional<LOGFONTW> AtPrimaryMonitorDpi() {
    const UniqueHmodule shcore = SystemLibrary(L"shcore.dll");
    const UniqueHmodule user32 = SystemLibrary(L"user32.dll");
    auto* const dpi_for_monitor =
        windows::ExportOf<decltype(GetDpiForMonitor)>(shcore.get(), "GetDpiForMonitor");
    auto* const metrics_for_dpi = windows::ExportOf<decltype(SystemParametersInfoForDpi)>(
        user32.get(), "SystemParametersInfoForDpi");
    if (dpi_for_monitor == nullptr || metrics_for_dpi == nullptr) return std::nullopt;
    UINT dpi_x = 0;
    UINT dpi_y = 0;
    NONCLIENTMETRICSW metrics = EmptyMetrics();
    if (FAILED(dpi_for_monitor(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY),
                               MDT_EFFECTIVE_DPI, &dpi_x, &dpi_y)) ||
        !metrics_for_dpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi_y)) {
        return std::nullopt;
    }
    return metrics.lfMessageFont;
}

std::optional<LOGFONTW> AtSystemDpi() {
    NONCLIENTMETRICSW metrics = EmptyMetrics();
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        return std::nullopt;
    }
    return metrics.lfMessageFont;
}

}  // namespace

std::optional<LOGFONTW> MessageBoxFont() {
    if (const std::optional<LOGFONTW> font = AtPrimaryMonitorDpi()) return font;
    return AtSystemDpi();
}

}  // namespace tolvane::win32
