#include "tools/hostsim/serving/raw_values.h"

#include <cstring>
#include <variant>

#include "host/com/resource_owners.h"
#include "windows/wide_text.h"

namespace tolvane::hostsim {

namespace {

using sim::RawNumber;
using sim::RawValue;

// The bytes a value of the base type takes, in a VARIANT, a cell or an array; 0 for the types
// whose content is no plain data.
std::size_t SizeOf(VARTYPE base) {
    switch (base) {
        case VT_I1:
        case VT_UI1:
            return 1;
        case VT_I2:
        case VT_UI2:
        case VT_BOOL:
            return 2;
        case VT_I4:
        case VT_UI4:
        case VT_INT:
        case VT_UINT:
        case VT_ERROR:
        case VT_R4:
            return 4;
        case VT_I8:
        case VT_UI8:
        case VT_R8:
        case VT_DATE:
        case VT_CY:
            return 8;
        case VT_DECIMAL:
            return sizeof(DECIMAL);
        default:
            return 0;
    }
}

double AsDouble(const RawNumber& number) {
    return std::visit([](auto held) { return static_cast<double>(held); }, number);
}

// The number's low bits, as a whole number of any width keeps them.
std::uint64_t AsBits(const RawNumber& number) {
    return std::visit(
        [](auto held) -> std::uint64_t {
            if constexpr (std::is_same_v<decltype(held), double>) {
                return static_cast<std::uint64_t>(static_cast<std::int64_t>(held));
            } else {
                return static_cast<std::uint64_t>(held);
            }
        },
        number);
}

// Writes the number as the base type into `into`, which has room for it.
HRESULT StoreNumber(const RawNumber& number, VARTYPE base, void* into) {
    switch (base) {
        case VT_R4: {
            const float real = static_cast<float>(AsDouble(number));
            std::memcpy(into, &real, sizeof real);
            return S_OK;
        }
        case VT_R8:
        case VT_DATE: {
            const double real = AsDouble(number);
            std::memcpy(into, &real, sizeof real);
            return S_OK;
        }
        case VT_CY:
            if (const auto* whole = std::get_if<std::int64_t>(&number)) {
                return VarCyFromI8(*whole, static_cast<CY*>(into));
            }
            return VarCyFromR8(AsDouble(number), static_cast<CY*>(into));
        case VT_DECIMAL:
            if (const auto* whole = std::get_if<std::int64_t>(&number)) {
                return VarDecFromI8(*whole, static_cast<DECIMAL*>(into));
            }
            if (const auto* whole = std::get_if<std::uint64_t>(&number)) {
                return VarDecFromUI8(*whole, static_cast<DECIMAL*>(into));
            }
            return VarDecFromR8(AsDouble(number), static_cast<DECIMAL*>(into));
        default: {
            // The whole numbers, booleans and error codes keep the low bits they have room for.
            const std::uint64_t bits = AsBits(number);
            std::memcpy(into, &bits, SizeOf(base));
            return S_OK;
        }
    }
}

HRESULT StoreText(const sim::RawText& text, BSTR* into) {
    *into = RawTextString(text);
    return *into == nullptr ? E_OUTOFMEMORY : S_OK;
}

// The elements in memory order, the given ones over and over.
HRESULT FillArray(const RawValue& value, SAFEARRAY* array, std::size_t count) {
    if (value.elements.empty() || count == 0) return S_OK;
    void* data = nullptr;
    HRESULT status = SafeArrayAccessData(array, &data);
    if (FAILED(status)) return status;
    const VARTYPE base = value.type & VT_TYPEMASK;
    for (std::size_t i = 0; i < count && SUCCEEDED(status); ++i) {
        const sim::RawElement& element = value.elements[i % value.elements.size()];
        if (const auto* number = std::get_if<RawNumber>(&element)) {
            status = StoreNumber(*number, base, static_cast<BYTE*>(data) + i * array->cbElements);
        } else {
            status = StoreText(std::get<sim::RawText>(element), static_cast<BSTR*>(data) + i);
        }
    }
    SafeArrayUnaccessData(array);
    return status;
}

HRESULT MakeArray(const RawValue& value, com::UniqueSafeArray& array) {
    std::vector<SAFEARRAYBOUND> bounds;
    std::size_t count = 1;
    for (const sim::RawBound& bound : value.bounds) {
        bounds.push_back({bound.count, bound.lower});
        count *= bound.count;
    }
    array.reset(
        SafeArrayCreate(value.type & VT_TYPEMASK, static_cast<UINT>(bounds.size()), bounds.data()));
    if (!array) return E_OUTOFMEMORY;
    return FillArray(value, array.get(), count);
}

// Writes the value's content, without its flags but the array's, into storage that has room
// for it and is zero: a VARIANT's own or a cell's.
HRESULT StoreContent(const RawValue& value, void* into, std::vector<ArrayPrint>& arrays) {
    const VARTYPE base = value.type & VT_TYPEMASK;
    if ((value.type & VT_ARRAY) != 0) {
        com::UniqueSafeArray array;
        if (const HRESULT made = MakeArray(value, array); FAILED(made)) return made;
        if (const auto print = PrintOf(array.get())) arrays.push_back(*print);
        *static_cast<SAFEARRAY**>(into) = array.release();
        return S_OK;
    }
    if (base == VT_BSTR)
        return value.text ? StoreText(*value.text, static_cast<BSTR*>(into)) : S_OK;
    if (base == VT_VARIANT && value.pointee) {
        return PlaceRawValue(*value.pointee, *static_cast<VARIANT*>(into), arrays);
    }
    if (value.number) return StoreNumber(*value.number, base, into);
    return S_OK;
}

// The room a by-reference value's cell needs; never less than the largest plain value, so that
// a type code nothing knows still points at zero bits.
std::size_t CellSize(VARTYPE type) {
    if ((type & VT_ARRAY) != 0) return sizeof(SAFEARRAY*);
    switch (type & VT_TYPEMASK) {
        case VT_VARIANT:
            return sizeof(VARIANT);
        default:
            return sizeof(DECIMAL);
    }
}

}  // namespace

BSTR RawTextString(const sim::RawText& text) {
    if (const auto* units = std::get_if<std::u16string>(&text)) {
        return SysAllocStringLen(reinterpret_cast<const OLECHAR*>(units->data()),
                                 static_cast<UINT>(units->size()));
    }
    const std::wstring wide = windows::Widen(std::get<std::string>(text));
    return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

HRESULT PlaceRawValue(const RawValue& value, VARIANT& variant, std::vector<ArrayPrint>& arrays) {
    com::UniqueUnmarshalledVariant built;
    std::vector<ArrayPrint> placed;  // only a value built whole is handed over
    HRESULT status = S_OK;
    if ((value.type & VT_BYREF) != 0) {
        void* const cell = CoTaskMemAlloc(CellSize(value.type));
        if (cell == nullptr) return E_OUTOFMEMORY;
        std::memset(cell, 0, CellSize(value.type));
        V_VT(&built) = value.type;
        V_BYREF(&built) = cell;
        status = StoreContent(value, cell, placed);
    } else if ((value.type & VT_TYPEMASK) == VT_DECIMAL && (value.type & VT_ARRAY) == 0) {
        // A DECIMAL fills the whole VARIANT, the type code's place included.
        status = StoreContent(value, &V_DECIMAL(&built), placed);
        V_VT(&built) = value.type;
    } else {
        V_VT(&built) = value.type;
        status = StoreContent(value, &V_BYREF(&built), placed);
    }
    if (FAILED(status)) return status;
    arrays.insert(arrays.end(), placed.begin(), placed.end());
    variant = built.release();
    return S_OK;
}

}  // namespace tolvane::hostsim
