/*
 * Turns each recorded call into one JSON object and hands it to the listeners of `recorded`, then
 * writes it as a line if the file is open. Bytes count in `written_` once their line is flushed,
 * so it marks the end of the last whole line. The size limit and the cut in `stop` both rest on
 * that mark.
 */
#include "platform/standins/journal.h"

#include <cerrno>
#include <cmath>
#include <system_error>

#include "platform/core/clocks.h"
#include "platform/core/log.h"

namespace od {

Journal::Journal(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    path_ = folder / "journal.jsonl";
    file_.open(path_, std::ios::trunc);
    if (!file_) logWarning("No journal is kept: {} cannot be written.", path_.string());
}

void Journal::record(std::string_view service, std::string_view call, std::string_view name,
                     Json params) {
    // Rounded to milliseconds: 12.34567 becomes 12.346.
    Json entry{
        {"t", std::round(clocks().wallTime() * 1000) / 1000}, {"service", service}, {"call", call}};
    if (!name.empty()) entry["name"] = name;
    entry["params"] = std::move(params);
    recorded.emit(entry);
    if (!file_.is_open()) return;

    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    if (written_ + line.size() > kLargestFile) return stop("it is full");
    file_ << line << std::flush;
    if (!file_) {
        return stop(fmt::format("{} cannot be written ({})", path_.string(),
                                std::error_code(errno, std::generic_category()).message()));
    }
    written_ += line.size();
}

void Journal::stop(std::string_view why) {
    file_.close();
    std::error_code ignored;
    // Cuts off whatever part of a failed line reached the disk.
    std::filesystem::resize_file(path_, written_, ignored);
    logWarning("The journal stops here, as {}; the rest of this run is not written to it.", why);
}

Json toJson(const TextMap& values) {
    Json object = Json::object();
    for (const auto& [key, value] : values) object[key] = value;
    return object;
}

} // namespace od
