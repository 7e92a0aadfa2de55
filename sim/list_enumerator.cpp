// Each item is asked of the list's own Item member, so that it is what a call of Item(i) gives
// at that moment: its argument check, its faults and its entry in the record of calls. A raw
// answer is never given through the enumerator: no call of the serving side's would take it,
// and the next call would be answered with it instead, so it is cleared here.
#include "sim/list_enumerator.h"

#include <algorithm>
#include <utility>

#include "sim/host_failures.h"
#include "sim/host_object.h"

namespace tolvane::sim {

using automation::CallKind;
using automation::DispId;
using automation::Failure;
using automation::InterfaceId;
using automation::ObjectRef;
using automation::Outcome;
using automation::Value;

ListEnumerator::ListEnumerator(std::shared_ptr<HostState> state, ObjectRef list, DispId item,
                               std::int32_t size)
    : ListEnumerator(std::move(state), std::move(list), item, size,
                     std::make_shared<std::int32_t>(1)) {}

ListEnumerator::ListEnumerator(std::shared_ptr<HostState> state, ObjectRef list, DispId item,
                               std::int32_t size, std::shared_ptr<std::int32_t> next)
    : state_(std::move(state)),
      list_(std::move(list)),
      item_(item),
      size_(size),
      next_(std::move(next)) {
    ++state_->held;
}

ListEnumerator::~ListEnumerator() { --state_->held; }

EnumeratedItems ListEnumerator::Next(std::uint32_t count) {
    EnumeratedItems given;
    while (given.items.size() < count && *next_ <= size_) {
        std::vector<Value> index;
        index.emplace_back(*next_);
        auto item = list_->Invoke(item_, CallKind::MethodOrPropertyGet, index);
        state_->raw_answer = nullptr;
        if (!item) {
            given.failure = item.failure();
            break;
        }
        given.items.push_back(std::move(item).value());
        ++*next_;
    }
    return given;
}

bool ListEnumerator::Skip(std::uint32_t count) {
    const std::int64_t left = std::int64_t{size_} + 1 - *next_;
    *next_ = static_cast<std::int32_t>(*next_ + std::min<std::int64_t>(count, left));
    return count <= left;
}

void ListEnumerator::Reset() { *next_ = 1; }

ObjectRef ListEnumerator::NewListReference() const {
    return std::move(list_->QueryInterface(kUnknownInterface)).value();
}

std::unique_ptr<ListEnumerator> ListEnumerator::Clone() const {
    return std::unique_ptr<ListEnumerator>(new ListEnumerator(
        state_, NewListReference(), item_, size_, std::make_shared<std::int32_t>(*next_)));
}

Outcome<Value> ListEnumerator::Invoke(DispId, CallKind, const std::vector<Value>&) {
    return Failure{host_failures::kMemberNotFound, {}};
}

Outcome<DispId> ListEnumerator::MemberId(const std::string&) {
    return Failure{host_failures::kUnknownName, {}};
}

Outcome<ObjectRef> ListEnumerator::QueryInterface(const InterfaceId& iid) {
    if (iid != kUnknownInterface && iid != kEnumVariantInterface) {
        return Failure{host_failures::kNoInterface, {}};
    }
    return ObjectRef(new ListEnumerator(state_, NewListReference(), item_, size_, next_));
}

}  // namespace tolvane::sim
