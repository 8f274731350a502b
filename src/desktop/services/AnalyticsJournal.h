#pragma once

#include <string>
#include <vector>

#include "engine/services/AnalyticsServices.h"

namespace qh {

/// One event as one service received it.
struct AnalyticsRecord {
    bool operator==(const AnalyticsRecord&) const = default;

    std::string service;  ///< "social", "attribution", "ads", "statistics" or "metrics".
    std::string event;
    float value = 0;
    AnalyticsValues parameters;
};

/// `analytics.jsonl`, where the stand-ins write what the real services would have been sent.
class AnalyticsJournal {
public:
    explicit AnalyticsJournal(const std::string& folder);

    /// A full file becomes `analytics.1.jsonl`, in place of the one before.
    void Append(const AnalyticsRecord& record) const;
    std::vector<AnalyticsRecord> Read() const;

    std::string failingService;  ///< For tests: this service throws when it is sent an event.

private:
    std::string path;
    std::string olderPath;
};

AnalyticsValues AsValues(const AnalyticsTexts& texts);

}  // namespace qh
