/*
 * Keeps a balance of COM task allocator blocks: the spy's hooks add one when a block is handed out
 * and take one off when a spied block goes back, between the registering constructor and the
 * revoking destructor.
 */
#include "tests/host/com/task_allocations.h"

namespace tolvane::com::testing {

Microsoft::WRL::ComPtr<TaskAllocationSpy> TaskAllocationSpy::Create() {
    return AdoptNew(new TaskAllocationSpy());
}

void* TaskAllocationSpy::PostAlloc(void* actual) {
    if (actual != nullptr) ++outstanding_;
    return actual;
}

void* TaskAllocationSpy::PreFree(void* request, BOOL spied) {
    // Blocks taken before the registration come with spied false; counting them would push the
    // balance below zero.
    if (request != nullptr && spied) --outstanding_;
    return request;
}

SIZE_T TaskAllocationSpy::PreRealloc(void* request, SIZE_T size, void** new_request, BOOL spied) {
    reallocating_nothing_ = request == nullptr;
    reallocating_to_nothing_ = request != nullptr && size == 0 && spied;
    *new_request = request;
    return size;
}

void* TaskAllocationSpy::PostRealloc(void* actual, BOOL) {
    if (reallocating_nothing_ && actual != nullptr) ++outstanding_;
    if (reallocating_to_nothing_) --outstanding_;
    return actual;
}

TaskAllocationCount::TaskAllocationCount()
    : registered_(SUCCEEDED(CoRegisterMallocSpy(spy_.Get()))) {}

TaskAllocationCount::~TaskAllocationCount() {
    if (registered_) CoRevokeMallocSpy();
}

}  // namespace tolvane::com::testing
