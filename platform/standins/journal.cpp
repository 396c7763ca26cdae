#include "platform/standins/journal.h"

#include <cmath>

#include "platform/core/clocks.h"
#include "platform/core/log.h"

namespace od {

Journal::Journal(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    file_.open(folder / "journal.jsonl", std::ios::trunc);
    if (!file_) logWarning("No journal is kept: {} is not writable.", folder.string());
}

void Journal::record(std::string_view service, std::string_view call, std::string_view name,
                     Json params) {
    Json entry{
        {"t", std::round(clocks().wallTime() * 1000) / 1000}, {"service", service}, {"call", call}};
    if (!name.empty()) entry["name"] = name;
    entry["params"] = std::move(params);
    recorded.emit(entry);
    if (!file_.is_open()) return;

    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    written_ += line.size();
    if (written_ > kLargestFile) {
        logWarning("The journal is full; the rest of this run is not written to it.");
        return file_.close();
    }
    file_ << line << std::flush;
}

Json toJson(const TextMap& values) {
    Json object = Json::object();
    for (const auto& [key, value] : values) object[key] = value;
    return object;
}

} // namespace od
