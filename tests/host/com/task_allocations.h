// The blocks of COM's task allocator that are taken and not given back while a count lives,
// seen through a malloc spy: what COM's marshaller hands over across processes (the cells of
// by-reference values, arrays, long texts) comes from there, so a block the program never
// frees stays counted.
#pragma once

#include <windows.h>
#include <wrl/client.h>

#include "host/com/unknown_object.h"

namespace tolvane::com::testing {

class TaskAllocationSpy final : public UnknownObject<TaskAllocationSpy, IMallocSpy> {
public:
    static Microsoft::WRL::ComPtr<TaskAllocationSpy> Create();

    // Blocks taken while the spy was registered and not freed since.
    LONG Outstanding() const { return outstanding_; }

    SIZE_T STDMETHODCALLTYPE PreAlloc(SIZE_T request) override { return request; }
    void* STDMETHODCALLTYPE PostAlloc(void* actual) override;
    void* STDMETHODCALLTYPE PreFree(void* request, BOOL spied) override;
    void STDMETHODCALLTYPE PostFree(BOOL) override {}
    SIZE_T STDMETHODCALLTYPE PreRealloc(void* request, SIZE_T size, void** new_request,
                                        BOOL spied) override;
    void* STDMETHODCALLTYPE PostRealloc(void* actual, BOOL spied) override;
    void* STDMETHODCALLTYPE PreGetSize(void* request, BOOL) override { return request; }
    SIZE_T STDMETHODCALLTYPE PostGetSize(SIZE_T actual, BOOL) override { return actual; }
    void* STDMETHODCALLTYPE PreDidAlloc(void* request, BOOL) override { return request; }
    int STDMETHODCALLTYPE PostDidAlloc(void*, BOOL, int actual) override { return actual; }
    void STDMETHODCALLTYPE PreHeapMinimize() override {}
    void STDMETHODCALLTYPE PostHeapMinimize() override {}

private:
    friend UnknownObject;
    TaskAllocationSpy() = default;
    ~TaskAllocationSpy() = default;
    static bool Answers(REFIID iid) { return IsEqualIID(iid, IID_IMallocSpy); }

    LONG outstanding_ = 0;
    // The reallocation under way: from no block (an allocation) or to size 0 (a free).
    bool reallocating_nothing_ = false;
    bool reallocating_to_nothing_ = false;
};

// The spy registered with COM for the count's life.
class TaskAllocationCount {
public:
    TaskAllocationCount();
    ~TaskAllocationCount();
    TaskAllocationCount(const TaskAllocationCount&) = delete;
    TaskAllocationCount& operator=(const TaskAllocationCount&) = delete;

    bool Registered() const { return registered_; }
    LONG Outstanding() const { return spy_->Outstanding(); }

private:
    Microsoft::WRL::ComPtr<TaskAllocationSpy> spy_ = TaskAllocationSpy::Create();
    bool registered_ = false;
};

}  // namespace tolvane::com::testing
