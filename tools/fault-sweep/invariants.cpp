/*
 * Judges one finished run by walking its transcript of events and checking it against the host's
 * own records, and returns a line of text for each promise found broken. The checker first judges
 * the completion notice, then goes through the events in order, sending computations, prompts and
 * notices to their own checks, and last compares totals. Those checks look at neighbouring events
 * and at the host calls made between them, so a fault that kept an answer from the program can
 * excuse what would otherwise count against it. A running count pairs compute events with the
 * host's list of computations.
 */
#include "tools/fault-sweep/invariants.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "sim/host_model.h"
#include "tools/fault-sweep/entries.h"

namespace tolvane::sweep {

namespace {

using nlohmann::json;
using sim::Operation;

// A text shorter than `start` gives false, as compare then sees only the characters there are.
bool StartsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

// Seventeen significant digits tell any two different finite doubles apart, so a density that
// fails the bit comparison does not print like the expected one.
std::string Number(double value) {
    std::ostringstream text;
    text.precision(17);
    text << value;
    return text.str();
}

// Gives nothing when the answer is not a string, such as null. The key itself must be there, since
// indexing a const json object cannot add it.
std::optional<std::string> AnswerOf(const json& prompt) {
    const json& answer = prompt["answer"];
    if (answer.is_string()) return answer.get<std::string>();
    return std::nullopt;
}

// Stricter than ==: 0.0 and -0.0 differ here, and a NaN matches itself when its bits do. No
// rounding difference is tolerated.
bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The state for judging one run. It keeps references, not copies, so the run, texts and entries
// must outlive it; BrokenPromises makes one as a temporary and takes the lines from it in the same
// expression.
class RunCheck {
public:
    RunCheck(const tools::RunResult& run, const EditionTexts& texts,
             const std::vector<Entry>& entries)
        : run_(run), events_(run.events), texts_(texts), entries_(entries) {}

    // Callable only on an rvalue, because it moves the collected lines out and uses up the count
    // of computations: one checker judges one run once.
    std::vector<std::string> Broken() && {
        Completion();
        for (std::size_t i = 0; i < events_.size(); ++i) {
            if (Is(i, "compute")) Computation(i);
            if (Is(i, "prompt")) PromptEnding(i);
            if (Is(i, "notice")) Notice(events_[i]["notice"]);
        }
        // Valid only after the loop has counted the compute events. If the host accepted three and
        // the transcript has two, this adds one line, and the third is not looked at by
        // HostsAccount.
        if (computations_seen_ != run_.computations.size()) {
            Add("the host accepted " + std::to_string(run_.computations.size()) +
                " computations, the transcript has " + std::to_string(computations_seen_));
        }
        if (run_.held_references > 0) {
            Add(std::to_string(run_.held_references) + " host reference(s) or array(s) left held");
        }
        for (const std::string& violation : run_.call_violations) {
            Add("call violation: " + violation);
        }
        return std::move(broken_);
    }

private:
    void Add(std::string promise) { broken_.push_back(std::move(promise)); }

    // False past the end, so callers may ask about the event after the last one without a range
    // check of their own.
    bool Is(std::size_t i, const char* kind) const {
        return i < events_.size() && events_[i].contains(kind);
    }

    bool IsNotice(const json& event, const char* kind, const std::string& caption) const {
        if (!event.contains("notice")) return false;
        const json& notice = event["notice"];
        return notice["kind"] == kind && notice["caption"] == caption;
    }

    bool IsCompletion(const json& event) const {
        return IsNotice(event, "information", texts_.app_title) &&
               event["notice"]["text"] == texts_.completion;
    }

    // A true result also tells the caller that events_[i]["notice"] exists and may be read.
    bool IsErrorNotice(std::size_t i) const {
        return Is(i, "notice") && IsNotice(events_[i], "error", texts_.app_title + " Error");
    }

    void Completion() {
        std::size_t completions = 0;
        for (const json& event : events_) completions += IsCompletion(event) ? 1 : 0;
        if (completions != 1) {
            Add("the completion notice came " + std::to_string(completions) + " times, not once");
        }
        // Judged apart from the count: a single completion notice followed by another event passes
        // above and fails here. The empty test comes first because back() needs an element.
        if (events_.empty() || !IsCompletion(events_.back())) {
            Add("the last event is not the completion notice");
        }
    }

    // The calls of an update that comes before event `events_before`: those after the event
    // before it. A document may be visited more than once in it, when visits show nothing.
    template <typename Visit>
    void EachCallBefore(std::size_t events_before, Visit visit) const {
        for (const sim::HostCall& call : run_.host_calls) {
            if (call.events_before == events_before) visit(call);
        }
    }

    // Whether the program could not learn what `reading` tells of the document before the
    // prompt at event `prompt`: the last of its readings there, or, for a reading that needs the
    // document's model, of the model requests a fault took (no model, no question), went to a
    // fault. A reading the host answered told it, and no reading at all means it never asked.
    bool Hidden(std::size_t prompt, const std::string& document, Operation reading,
                bool needs_model) const {
        // A later call replaces an earlier one, so a caught reading followed by an answered one
        // gives false, and the reverse gives true. Model requests take part only when caught: one
        // that succeeded must not displace a caught reading before it.
        const sim::HostCall* last = nullptr;
        EachCallBefore(prompt, [&](const sim::HostCall& call) {
            const bool model_kept_back = needs_model && call.caught &&
                                         (call.operation == Operation::FirstModel ||
                                          call.operation == Operation::ModelCollection);
            if (call.target == document && (call.operation == reading || model_kept_back)) {
                last = &call;
            }
        });
        return last && last->caught;
    }

    // Whether a fault took the computation asked for after the prompt before event `next`: a
    // host that answers it with a value has not computed, and the program cannot tell.
    bool ComputationTaken(std::size_t next) const {
        // Unlike in Hidden, one caught request is enough, whatever calls come after it.
        bool taken = false;
        EachCallBefore(next, [&](const sim::HostCall& call) {
            taken = taken || (call.caught && call.operation == Operation::ComputeProperties);
        });
        return taken;
    }

    // Does not stop at the first broken promise: one computation can add lines for its density,
    // for the state of its document and for the entry it came from.
    void Computation(std::size_t i) {
        const json& compute = events_[i]["compute"];
        const std::string document = compute["document"];
        const double density = compute["density"];
        const std::string where = "the computation for " + sim::Quoted(document) + " ";
        // The first test rejects NaN and both infinities, the second zero and negative values.
        if (!std::isfinite(density) || !(density > 0)) {
            Add(where + "received " + Number(density) + ", not a finite positive density");
        }
        // The nth compute event is paired with the nth computation the host accepted. The bound
        // matters when the transcript has more of them than the host; Broken reports that
        // difference.
        if (computations_seen_ < run_.computations.size()) {
            HostsAccount(run_.computations[computations_seen_], i, where);
        }
        // Must advance before the returns below, or the next compute event would be paired with
        // this one's host record.
        ++computations_seen_;
        if (i == 0 || !Is(i - 1, "prompt")) {
            Add(where + "follows no prompt");
            return;
        }
        const json& prompt = events_[i - 1]["prompt"];
        const Entry* entry = EntryGiven(entries_, AnswerOf(prompt));
        if (!entry || !entry->value) return;  // judged where the prompt ends
        const double sent = texts_.Sent(*entry->value);
        if (!SameBits(density, sent)) {
            Add(where + "received " + Number(density) + " for the entry " +
                prompt["answer"].dump() + ", not " + Number(sent));
        }
    }

    // The document as the host held it when it accepted the computation.
    void HostsAccount(const sim::Computation& held, std::size_t i, const std::string& where) {
        // The readings that count were made before the prompt, not before the computation. With
        // the compute event at 5 and its prompt at 4, Hidden looks at calls whose events_before is
        // 4, made once events 0 to 3 were there. For index 0 the subtraction would wrap around, so
        // it stays 0.
        const std::size_t prompt = i == 0 ? 0 : i - 1;
        const bool model_kind = sim::EqualsNumber(held.kind, 1) || sim::EqualsNumber(held.kind, 4);
        // The kind is read without a model, so a failed model request is no excuse here, while the
        // two checks below accept it.
        if (!model_kind && !Hidden(prompt, held.document, Operation::DocumentKind, false)) {
            Add(where + "is for a document of kind " + Shown(held.kind) + ", not 1 or 4");
        }
        // Zero and NaN both count as no stored density; NaN needs its own test because it compares
        // unequal to 0. A stored 7850 counts as computed.
        const bool computed = held.stored_density != 0 && !std::isnan(held.stored_density);
        if (computed && !Hidden(prompt, held.document, Operation::ReadStoredProperties, true)) {
            Add(where + "is for a document with computed properties (density " +
                Number(held.stored_density) + ")");
        }
        if (held.user_defined &&
            !Hidden(prompt, held.document, Operation::GetUserPhysicalProperties, true)) {
            Add(where + "is for a document with user-defined properties");
        }
    }

    // The host's value need not hold a number, so the other alternatives are put into words.
    static std::string Shown(const sim::HostValue& kind) {
        if (const auto* integer = std::get_if<std::int32_t>(&kind)) return std::to_string(*integer);
        if (const auto* real = std::get_if<double>(&kind)) return Number(*real);
        return "of no number";
    }

    // A prompt given a positive number that stays finite once converted ends in a computation
    // or in its failure; any other ends in the invalid-density notice.
    void PromptEnding(std::size_t i) {
        const json& prompt = events_[i]["prompt"];
        const auto answer = AnswerOf(prompt);
        const Entry* entry = EntryGiven(entries_, answer);
        // An answer outside the entries, as a named scenario file may give, has no known value to
        // judge by. A failed prompt is not skipped: it can never be sendable, so it must end in
        // the invalid-density notice.
        if (!prompt.contains("failure") && answer && !entry) return;  // not one of the sweep's
        // The converted value is tested as well as the entry: a positive entry that converts to
        // infinity or to zero is not sendable. The pointer and the optional are tested before they
        // are dereferenced.
        const bool sendable = !prompt.contains("failure") && entry && entry->value &&
                              *entry->value > 0 && std::isfinite(texts_.Sent(*entry->value)) &&
                              texts_.Sent(*entry->value) > 0;
        const std::size_t next = i + 1;
        const std::string where = "the prompt answered " + prompt["answer"].dump() + " ";
        if (sendable) {
            const bool failed_computation =
                IsErrorNotice(next) &&
                StartsWith(events_[next]["notice"]["text"], texts_.compute_failed);
            // Three endings are accepted: a compute event, an error notice that starts with the
            // failure text, or a request taken by a fault, which leaves no compute event to find.
            if (!Is(next, "compute") && !failed_computation && !ComputationTaken(next)) {
                Add(where + "ends neither in a computation nor in its failure");
            }
            return;
        }
        // The text must match in full here, while a failed computation is known by its start.
        // Testing IsErrorNotice first keeps events_[next] from being read past the end.
        if (!IsErrorNotice(next) || events_[next]["notice"]["text"] != texts_.bad_density) {
            Add(where + "does not end in the invalid-density notice");
        }
    }

    void Notice(const json& notice) {
        const std::string text = notice["text"];
        const auto& computed = TextsOf(SweepEdition::English).computed;
        // An edition without this text has none of its own to compare with, so the English one
        // serves. Standing before the test of the kind, this covers notices of every kind, and the
        // return keeps one notice from being reported twice.
        if (!texts_.computed && StartsWith(text, *computed)) {
            Add("the German edition showed a computed-properties notice: " + sim::Quoted(text));
            return;
        }
        // Error notices are left to PromptEnding, and the completion text to Completion, which
        // does not count it under a wrong caption.
        if (notice["kind"] != "information" || text == texts_.completion) return;
        const bool known = StartsWith(text, texts_.user_defined) ||
                           (texts_.computed && StartsWith(text, *texts_.computed));
        if (!known || notice["caption"] != texts_.information_caption) {
            Add("an information notice the edition does not have: " + sim::Quoted(text));
        }
    }

    const tools::RunResult& run_;
    const json& events_;
    const EditionTexts& texts_;
    const std::vector<Entry>& entries_;
    // The index of the host computation that belongs to the next compute event; after the loop,
    // the number of compute events.
    std::size_t computations_seen_ = 0;
    std::vector<std::string> broken_;
};

}  // namespace

std::vector<std::string> BrokenPromises(const tools::RunResult& run, const EditionTexts& texts,
                                        const std::vector<Entry>& entries) {
    return RunCheck(run, texts, entries).Broken();
}

}  // namespace tolvane::sweep
