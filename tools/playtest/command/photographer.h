#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace od {

/// Takes one shot of each screen, panel and task once it has come to rest, in the order they came
/// up: by default a picture, numbered, in a folder.
class Photographer {
public:
    /// Is given the subject and how many shots came before it.
    using Shot = std::function<void(const std::string& subject, std::size_t count)>;

    /// Makes the folder if need be. The run must have a `Renderer`.
    explicit Photographer(const std::filesystem::path& folder);
    explicit Photographer(Shot shot) : shot_(std::move(shot)) {}

    /// Call after each frame.
    void watch();
    void shoot(const std::string& subject);

private:
    Shot shot_;
    /// What is on screen, and since when.
    std::map<std::string, double> posing_;
    std::set<std::string> taken_;
};

} // namespace od
