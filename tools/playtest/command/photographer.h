#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace od {

/// Saves one picture of each screen, panel and task, numbered in the order they came up.
class Photographer {
public:
    /// Makes the folder if need be. The run must have a `Renderer`.
    explicit Photographer(std::filesystem::path folder);

    /// Call after each frame.
    void watch();
    void shoot(const std::string& subject);

private:
    std::filesystem::path folder_;
    /// What is on screen, and since when.
    std::map<std::string, double> posing_;
    std::set<std::string> taken_;
};

} // namespace od
