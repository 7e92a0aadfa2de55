// Patience with a busy host: calls it rejects because it is busy are retried for a while
// before they fail like any other failed call.
#pragma once

#include <windows.h>
#include <wrl/client.h>

namespace tolvane::com {

inline constexpr DWORD kRetryDelayMilliseconds = 100;
inline constexpr DWORD kGiveUpAfterMilliseconds = 30000;
inline constexpr DWORD kCancelCall = static_cast<DWORD>(-1);

// What to do with a call the host rejected, after `elapsed` milliseconds: the delay before
// the next try, or kCancelCall. Only a "retry later" is worth waiting for.
DWORD RetryDelay(DWORD reject_type, DWORD elapsed);

class BusyHostFilter final : public IMessageFilter {
public:
    // COM holds the filter by reference count; nothing here throws.
    static Microsoft::WRL::ComPtr<IMessageFilter> Create() noexcept;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) noexcept override;
    ULONG STDMETHODCALLTYPE AddRef() noexcept override;
    ULONG STDMETHODCALLTYPE Release() noexcept override;

    DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD call_type, HTASK caller, DWORD tick_count,
                                               LPINTERFACEINFO interface_info) noexcept override;
    DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK callee, DWORD tick_count,
                                              DWORD reject_type) noexcept override;
    DWORD STDMETHODCALLTYPE MessagePending(HTASK callee, DWORD tick_count,
                                           DWORD pending_type) noexcept override;

private:
    BusyHostFilter() = default;
    ~BusyHostFilter() = default;

    LONG references_ = 0;
};

// Puts a BusyHostFilter in place for its lifetime and restores the one before it at the end.
class MessageFilterRegistration {
public:
    MessageFilterRegistration();
    ~MessageFilterRegistration();
    MessageFilterRegistration(const MessageFilterRegistration&) = delete;
    MessageFilterRegistration& operator=(const MessageFilterRegistration&) = delete;

    HRESULT status() const { return status_; }

private:
    Microsoft::WRL::ComPtr<IMessageFilter> previous_;
    HRESULT status_ = E_FAIL;
};

}  // namespace tolvane::com
