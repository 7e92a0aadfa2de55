/*
 * Turns a scenario's host JSON into a ceiling on the calls of one run. A walk over the documents
 * from the active one counts occurrences on an explicit stack, and that count then scales the
 * items claimed by faults aimed at no particular list. CallBound runs the two in that order and
 * adds the fixed share. Sums and products saturate at the largest size_t, so a huge scenario
 * yields a huge bound and never a small wrapped one.
 */
#include "tools/fault-sweep/call_bound.h"

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tolvane::sweep {

namespace {

constexpr std::size_t kMost = std::numeric_limits<std::size_t>::max();

std::size_t Sum(std::size_t a, std::size_t b) { return a > kMost - b ? kMost : a + b; }

std::size_t Product(std::size_t a, std::size_t b) {
    return b != 0 && a > kMost / b ? kMost : a * b;
}

// The keys of the documents a document's occurrences stand for, in their order.
std::vector<std::string> ChildrenOf(const nlohmann::json& documents, const std::string& key) {
    std::vector<std::string> children;
    const auto document = documents.find(key);
    if (document == documents.end() || !document->is_object()) return children;
    const auto occurrences = document->find("occurrences");
    if (occurrences == document->end() || !occurrences->is_array()) return children;
    // An element without a document string still adds an empty key, so it counts as a visit.
    for (const nlohmann::json& occurrence : *occurrences) {
        const auto child = occurrence.is_object() ? occurrence.find("document") : occurrence.end();
        children.push_back(child != occurrence.end() && child->is_string()
                               ? child->get<std::string>()
                               : std::string());
    }
    return children;
}

}  // namespace

// Depth first without recursion, as a chain of documents may be 100,000 deep: a document's
// visits are known once those of all its children are.
std::size_t OccurrenceVisits(const nlohmann::json& host) {
    const auto active = host.find("active");
    const auto documents = host.find("documents");
    if (active == host.end() || !active->is_string() || documents == host.end() ||
        !documents->is_object()) {
        return 0;
    }
    // Finished totals, so a document used in many places is walked once. If A lists B twice and B
    // lists C, B's total is 1 and A's is (1 + 1) + (1 + 1) = 4.
    std::map<std::string, std::size_t> visits;
    std::set<std::string> open;  // on the path being walked
    struct Pending {
        std::string key;
        std::vector<std::string> children;
        std::size_t next = 0;
        std::size_t total = 0;
    };
    std::vector<Pending> path;
    const auto enter = [&](const std::string& key) {
        open.insert(key);
        path.push_back({key, ChildrenOf(*documents, key)});
    };
    enter(active->get<std::string>());
    while (!path.empty()) {
        // Valid only until path grows or shrinks, so the total is copied before the pop and enter
        // comes last.
        Pending& top = path.back();
        if (top.next == top.children.size()) {
            visits[top.key] = top.total;
            open.erase(top.key);
            const std::size_t below = top.total;
            path.pop_back();
            if (!path.empty()) path.back().total = Sum(path.back().total, below);
            continue;
        }
        const std::string child = top.children[top.next++];
        top.total = Sum(top.total, 1);
        if (open.count(child) != 0) continue;  // round a cycle: counted once
        if (const auto known = visits.find(child); known != visits.end()) {
            top.total = Sum(top.total, known->second);
            continue;
        }
        enter(child);
    }
    return visits[active->get<std::string>()];
}

std::size_t ClaimedItems(const nlohmann::json& host, std::size_t visits) {
    const auto faults = host.find("faults");
    if (faults == host.end() || !faults->is_array()) return 0;
    // The top list and that of every occurrence walked.
    const std::size_t lists = Sum(visits, 1);
    std::size_t claimed = 0;
    for (const nlohmann::json& fault : *faults) {
        if (!fault.is_object() || fault.value("operation", "") != "ListCount") continue;
        const auto returns = fault.find("returns");
        if (returns == fault.end()) continue;
        // A plain number, or a typed one: {"type": "int16", "value": N}.
        const nlohmann::json& count =
            returns->is_object() ? returns->value("value", nlohmann::json()) : *returns;
        if (!count.is_number()) continue;
        // Rounds up, so a count of 2.5 claims 3 items; the negated test after it drops NaN along
        // with zero and negatives.
        const double items = std::ceil(count.get<double>());
        if (!(items > 0)) continue;
        // Converting a double beyond size_t's range is undefined behaviour, so such counts,
        // infinity included, saturate before the cast.
        const std::size_t each =
            items >= static_cast<double>(kMost) ? kMost : static_cast<std::size_t>(items);
        // With 6 visits there are 7 lists: a count of 4 claims 28 items without a target, 4 with
        // one.
        claimed = Sum(claimed, Product(each, fault.contains("target") ? 1 : lists));
    }
    return claimed;
}

std::size_t CallBound(const nlohmann::json& host) {
    const std::size_t visits = OccurrenceVisits(host);
    // With 4 visits and no claims this is 1000 + 4 * 64 = 1256.
    return Sum(kFixedCalls, Product(Sum(visits, ClaimedItems(host, visits)), kCallsPerOccurrence));
}

}  // namespace tolvane::sweep
