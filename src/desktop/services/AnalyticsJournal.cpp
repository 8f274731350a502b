/*
 * Stores analytics events as one JSON object per line and reads them back. `Append` opens the file
 * anew for each event and first moves a full file aside, so `Read` sees only the events since the
 * last move. Both sides rely on the same four keys.
 */
#include "desktop/services/AnalyticsJournal.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace qh {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

// The type is tested first because `get` throws on a mismatch. A null, an array or an object
// therefore throws at the last line.
AnalyticsValue ValueOf(const Json& json) {
    if (json.is_boolean()) {
        return json.get<bool>();
    }
    if (json.is_number()) {
        return json.get<int>();
    }
    return json.get<std::string>();
}

}  // namespace

AnalyticsJournal::AnalyticsJournal(const std::string& folder)
    : path(folder + "/analytics.jsonl"), olderPath(folder + "/analytics.1.jsonl") {}

void AnalyticsJournal::Append(const AnalyticsRecord& record) const {
    if (record.service == failingService) {
        throw std::runtime_error("The analytics service has failed");
    }
    Json parameters = Json::object();
    for (const auto& parameter : record.parameters) {
        std::visit([&](const auto& value) { parameters[parameter.first] = value; }, parameter.second);
    }
    const Json line{
        {"service", record.service}, {"event", record.event}, {"value", record.value}, {"parameters", parameters}};

    // For a missing file `file_size` returns the largest possible number and sets the error, so
    // the size alone would look like a full file. The size is checked before writing, so the last
    // line may take the file past the limit.
    std::error_code error;
    if (std::filesystem::file_size(path, error) >= kMaxFileBytes && !error) {
        std::filesystem::rename(path, olderPath, error);
    }
    // The dump escapes line breaks inside texts, which keeps each record on one line for `Read`.
    // Invalid UTF-8 is replaced, where the default handler would throw.
    std::ofstream(path, std::ios::app) << line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

std::vector<AnalyticsRecord> AnalyticsJournal::Read() const {
    std::vector<AnalyticsRecord> records;
    std::ifstream file(path);
    for (std::string text; std::getline(file, text);) {
        const Json line = Json::parse(text);
        AnalyticsRecord record{line.at("service"), line.at("event"), line.at("value"), {}};
        for (const auto& parameter : line.at("parameters").items()) {
            record.parameters.emplace(parameter.key(), ValueOf(parameter.value()));
        }
        records.push_back(std::move(record));
    }
    return records;
}

AnalyticsValues AsValues(const AnalyticsTexts& texts) {
    return {texts.begin(), texts.end()};
}

}  // namespace qh
