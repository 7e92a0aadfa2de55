#include "updater/document_update.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "updater/notice.h"
#include "updater/reference_arguments.h"

namespace tolvane::updater {

using automation::DoubleArraySlot;
using automation::Failure;
using automation::ObjectRef;
using automation::Outcome;
using automation::Status;
using automation::Value;
using platform::NoticeKind;

namespace {

// The program's own failure number for an unusable entry, which never reaches the host.
constexpr std::int32_t kBadDensityNumber = static_cast<std::int32_t>(0x80040000);

// The variables of a compute request, one per argument, named as the host names its
// parameters. Nothing the host writes back is read.
struct ComputeArguments {
    double density = 0;
    double accuracy = 0;
    double volume = 0;
    double area = 0;
    double mass = 0;
    std::array<DoubleArraySlot, 6> arrays;
    double relative_accuracy_achieved = 0;
    std::int32_t status = 0;

    std::vector<Value> List() {
        return ByReference(density, accuracy, volume, area, mass, arrays,
                           relative_accuracy_achieved, status);
    }
};

// What reaches the host: a positive entry that stays a finite number after the edition's
// scaling. Nothing for any other entry.
std::optional<double> UsableDensity(double entry, const edition::EditionProfile& profile) {
    if (!(entry > 0)) return std::nullopt;
    const double density = profile.Scale ? profile.Scale->Apply(entry) : entry;
    if (!std::isfinite(density)) return std::nullopt;
    return density;
}

}  // namespace

void DocumentUpdate::UpdateDocumentProperties(const ObjectRef& document) {
    LastFailure last_failure;
    if (probes_.HasComputedProperties(document)) {
        if (profile_.ComputedNotice)
            NotifyWithName(*profile_.ComputedNotice, document, last_failure);
        return;
    }
    if (probes_.HasUserProperties(document)) {
        NotifyWithName(profile_.UserDefinedNotice, document, last_failure);
        return;
    }

    const Outcome<ObjectRef> model = link_.FirstModel(document);
    if (!model) last_failure.Record(model.failure());
    std::string name;
    double density = 0;
    last_failure.Record(AskDensity(document, name, density));

    const std::string failure_caption = profile_.AppTitle + profile_.FailureCaptionSuffix;
    const auto usable = UsableDensity(density, profile_);
    if (!usable) {
        last_failure.Record(Failure{kBadDensityNumber, profile_.BadDensityText});
        Notify(platform_, last_failure.Description(), NoticeKind::Error, failure_caption,
               last_failure);
        return;
    }
    const Status computed = ComputeWithDensity(model, *usable);
    if (!computed) {
        Notify(platform_,
               profile_.ComputeFailedText + name + "\n" +
                   profile_.AutomationWording.DescriptionOrNumber(computed.failure()),
               NoticeKind::Error, failure_caption, last_failure);
    }
}

// An information notice naming the document; none when the name cannot be read.
void DocumentUpdate::NotifyWithName(const std::string& text, const ObjectRef& document,
                                    LastFailure& last_failure) {
    const auto name = link_.DocumentName(document);
    if (!name) {
        last_failure.Record(name.failure());
        return;
    }
    Notify(platform_, text + name.value(), NoticeKind::Information, profile_.InfoCaption,
           last_failure);
}

// Reads the name, asks for the density and reads the entry; stops at the first failure, so a
// document whose name cannot be read is never prompted for.
Status DocumentUpdate::AskDensity(const ObjectRef& document, std::string& name, double& density) {
    auto read_name = link_.DocumentName(document);
    if (!read_name) return read_name.failure();
    name = std::move(read_name).value();
    const auto entry = platform_.AskText(profile_.DensityPrompt + name, profile_.DensityCaption);
    if (!entry) return entry.failure();
    const auto number = automation::ReadNumber(entry.value(), platform_.UserNumberFormat(),
                                               profile_.AutomationWording);
    if (!number) return number.failure();
    density = number.value();
    return {};
}

// Without a model the request fails with the reason there is none, and never reaches the host.
Status DocumentUpdate::ComputeWithDensity(const Outcome<ObjectRef>& model, double density) {
    if (!model) return model.failure();
    ComputeArguments arguments;
    arguments.density = density;
    return link_.ComputeProperties(model.value(), arguments.List());
}

}  // namespace tolvane::updater
