// The enumerator an occurrence list hands out for `_NewEnum`, the walk of a `For Each`: the
// list's items in index order, each as the list's `Item` gives it at the moment it is asked
// for, faults included, up to the list's size when the enumerator was made. hostsim serves it
// as IEnumVARIANT; it has no members to call by dispatch id.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "host/automation/object.h"
#include "host/automation/value.h"
#include "sim/host_state.h"

namespace tolvane::sim {

inline constexpr automation::InterfaceId kEnumVariantInterface{
    0x00020404, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// What one `Next` gave: the items, in order, and the failure of the item it stopped at.
struct EnumeratedItems {
    std::vector<automation::Value> items;
    std::optional<automation::Failure> failure;
};

class ListEnumerator final : public automation::Object {
public:
    // `list` is a reference of its own to the list, held for the enumerator's life; `item` is
    // the list's Item member and `size` the list's size now.
    ListEnumerator(std::shared_ptr<HostState> state, automation::ObjectRef list,
                   automation::DispId item, std::int32_t size);
    ~ListEnumerator() override;
    ListEnumerator(const ListEnumerator&) = delete;
    ListEnumerator& operator=(const ListEnumerator&) = delete;

    // Up to `count` items from where the enumerator stands; fewer at the end, or when an item
    // fails, where the enumerator then stays.
    EnumeratedItems Next(std::uint32_t count);
    // Moves on by `count` items without asking for them: false when the end came first.
    bool Skip(std::uint32_t count);
    void Reset();
    // A new enumerator standing where this one stands, which moves on its own.
    std::unique_ptr<ListEnumerator> Clone() const;

    automation::Outcome<automation::Value> Invoke(
        automation::DispId member, automation::CallKind kind,
        const std::vector<automation::Value>& arguments) override;
    automation::Outcome<automation::DispId> MemberId(const std::string& name) override;
    // IUnknown and IEnumVARIANT: another reference to this enumerator, standing where it stands.
    automation::Outcome<automation::ObjectRef> QueryInterface(
        const automation::InterfaceId& iid) override;

private:
    ListEnumerator(std::shared_ptr<HostState> state, automation::ObjectRef list,
                   automation::DispId item, std::int32_t size, std::shared_ptr<std::int32_t> next);
    automation::ObjectRef NewListReference() const;

    std::shared_ptr<HostState> state_;
    automation::ObjectRef list_;
    automation::DispId item_;
    std::int32_t size_;
    std::shared_ptr<std::int32_t> next_;  // the index of the next item, shared by its references
};

}  // namespace tolvane::sim
