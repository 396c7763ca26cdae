#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/event.h"
#include "platform/core/run.h"
#include "platform/services/service.h"

namespace od {

using Json = nlohmann::ordered_json;

/// What the stand-ins were asked in this run, one JSON object a line.
class Journal : public Tracked {
public:
    static constexpr std::size_t kLargestFile = std::size_t{8} << 20;

    /// With every entry, also once the file is full.
    Event<const Json&> recorded;

    /// Starts `journal.jsonl` in `folder` afresh. With no folder there is no file.
    explicit Journal(const std::filesystem::path& folder);

    /// An empty `name` is left out. The file holds whole lines only: when the disk takes no
    /// more, it ends with the last line that was written whole.
    void record(std::string_view service, std::string_view call, std::string_view name = {},
                Json params = Json::object());

private:
    /// Closes the file for the rest of the run, holding whole lines only.
    void stop(std::string_view why);

    std::filesystem::path path_;
    std::ofstream file_;
    std::size_t written_ = 0;
};

inline Journal& journal() {
    return Run::get<Journal>();
}

Json toJson(const TextMap& values);

} // namespace od
