// The system's text-to-double conversion for the user's locale, with a finiteness check of
// our own: some implementations hand back infinity for overlong digit strings.
#include "platform/win32/number_reading.h"

#include <windows.h>

#include <cmath>

#include "platform/win32/wide_text.h"

namespace tolvane::win32 {

namespace failure_numbers = automation::failure_numbers;

automation::Outcome<double> ReadNumber(const std::string& text,
                                       const automation::Wording& wording) {
    const automation::Failure not_a_number{failure_numbers::kTypeMismatch, wording.NotANumber};
    const automation::Failure out_of_range{failure_numbers::kOverflow, wording.OutOfRange};
    if (text.empty()) return not_a_number;

    std::wstring wide = Widen(text);
    double value = 0;
    const HRESULT status = VarR8FromStr(wide.data(), LOCALE_USER_DEFAULT, 0, &value);
    if (status == DISP_E_OVERFLOW) return out_of_range;
    if (FAILED(status)) return not_a_number;
    if (!std::isfinite(value)) return out_of_range;
    return value;
}

}  // namespace tolvane::win32
