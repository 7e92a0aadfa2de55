// The owner kit of every Windows part: three templates, after WIL's, and the owners of the
// Win32 handles, pages and locks built on them, one line each. Each frees its resource exactly
// once, on every path; outside these types nothing calls CloseHandle, RegCloseKey, FreeLibrary,
// DeleteDC, ReleaseDC, DeleteObject, VirtualFree or ReleaseSRWLockExclusive, nor puts a
// selected object back. The owners of COM's own resources
// (BSTR, VARIANT, SAFEARRAY) are built on the same templates in host/com/resource_owners.h.
#pragma once

#include <windows.h>

#include <utility>

namespace tolvane::windows {

// A handle-like value and the function that frees it.
template <typename T, auto Close>
class UniqueAny {
public:
    UniqueAny() = default;
    explicit UniqueAny(T value) : value_(value) {}
    ~UniqueAny() { reset(); }
    UniqueAny(UniqueAny&& other) noexcept : value_(other.release()) {}
    UniqueAny& operator=(UniqueAny&& other) noexcept {
        reset(other.release());
        return *this;
    }
    UniqueAny(const UniqueAny&) = delete;
    UniqueAny& operator=(const UniqueAny&) = delete;

    T get() const { return value_; }
    explicit operator bool() const { return value_ != T{}; }
    // For out-parameters: frees what is held and lends the slot.
    T* put() {
        reset();
        return &value_;
    }
    T release() { return std::exchange(value_, T{}); }
    void reset(T value = T{}) {
        if (value_ != T{}) Close(value_);
        value_ = value;
    }

private:
    T value_{};
};

// A value that is given back to the one it came from, `Close(from, value)`: a window's DC to the
// window, the object a selection replaced to its DC. WIL's owners of those hold the pair too.
template <typename T, typename From, auto Close>
class UniqueWith {
public:
    UniqueWith() = default;
    UniqueWith(From from, T value) : from_(from), value_(value) {}
    ~UniqueWith() { reset(); }
    UniqueWith(UniqueWith&& other) noexcept
        : from_(other.from_), value_(std::exchange(other.value_, T{})) {}
    UniqueWith& operator=(UniqueWith&& other) noexcept {
        if (this != &other) {
            reset();
            from_ = other.from_;
            value_ = std::exchange(other.value_, T{});
        }
        return *this;
    }
    UniqueWith(const UniqueWith&) = delete;
    UniqueWith& operator=(const UniqueWith&) = delete;

    T get() const { return value_; }
    explicit operator bool() const { return value_ != T{}; }
    void reset() {
        if (value_ != T{}) Close(from_, value_);
        value_ = T{};
    }

private:
    From from_{};
    T value_{};
};

// A struct with the functions that initialise and clear it, used as the struct itself.
template <typename S, auto Init, auto Clear>
class UniqueStruct : public S {
public:
    UniqueStruct() { Init(this); }
    ~UniqueStruct() { Clear(this); }
    // The content moves; the other is left initialised.
    UniqueStruct(UniqueStruct&& other) noexcept : S(other.release()) {}
    UniqueStruct& operator=(UniqueStruct&& other) noexcept {
        if (this != &other) {
            Clear(this);
            static_cast<S&>(*this) = other.release();
        }
        return *this;
    }
    UniqueStruct(const UniqueStruct&) = delete;
    UniqueStruct& operator=(const UniqueStruct&) = delete;

    // Hands the content over to the caller, who then owns it; this is left initialised.
    S release() {
        S content = *this;
        Init(this);
        return content;
    }
    void reset() {
        Clear(this);
        Init(this);
    }
};

// Gives back the whole of what VirtualAlloc reserved at `address`.
inline void ReleasePages(void* address) { VirtualFree(address, 0, MEM_RELEASE); }

using UniqueHandle = UniqueAny<HANDLE, &CloseHandle>;
using UniqueHkey = UniqueAny<HKEY, &RegCloseKey>;
using UniqueHmodule = UniqueAny<HMODULE, &FreeLibrary>;     // a library this process loaded
using UniqueHdc = UniqueAny<HDC, &DeleteDC>;                // a DC that was created
using UniqueHdcWindow = UniqueWith<HDC, HWND, &ReleaseDC>;  // a window's DC, from GetDC
using UniqueHfont = UniqueAny<HFONT, &DeleteObject>;
using UniqueHgdiobj = UniqueAny<HGDIOBJ, &DeleteObject>;  // a bitmap, a brush
// The object that a selection replaced, selected into its DC again at the end.
using UniqueSelectObject = UniqueWith<HGDIOBJ, HDC, &SelectObject>;
using UniqueVirtualAlloc = UniqueAny<void*, &ReleasePages>;  // pages from VirtualAlloc
// A slim reader/writer lock held exclusively, released at the end (made by LockExclusive).
using UniqueSrwExclusive = UniqueAny<SRWLOCK*, &ReleaseSRWLockExclusive>;

// The DC of a window (of the screen for none), given back to it at the end.
inline UniqueHdcWindow GetWindowDc(HWND window) { return {window, GetDC(window)}; }

// Selects `object` into `dc` until the owner ends, when the object it replaced goes back; owns
// nothing when the selection failed.
inline UniqueSelectObject SelectInto(HDC dc, HGDIOBJ object) {
    return {dc, SelectObject(dc, object)};
}

// Holds `lock` exclusively until the owner ends, as WIL's lock guards hold it.
inline UniqueSrwExclusive LockExclusive(SRWLOCK& lock) {
    AcquireSRWLockExclusive(&lock);
    return UniqueSrwExclusive(&lock);
}

}  // namespace tolvane::windows
