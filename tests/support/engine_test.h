#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/world.h"
#include "platform/storage/temporary_folder.h"

namespace od {

using namespace std::chrono_literals;
using Duration = std::chrono::duration<double>;

/// Runs the real engine with no window, on simulated time. A logged error fails the test unless
/// the test has asked for it through `takeErrors`.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Ends the run and starts another with `settings`, as a new launch does.
    void relaunch();
    /// Starts a run whose store is in `folder`, so that `relaunch` finds it again.
    void relaunchOnDisk();

    void runFrames(int count = 1);
    void runFor(Duration duration);
    /// Runs frames until `condition` holds; false if it does not within `limit`.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, Duration limit = 30s);

    /// Every line logged in this test, at any level.
    const std::vector<std::string>& logLines() const { return lines_; }
    /// How many of them contain `text`, from the line numbered `fromLine` on.
    int logged(std::string_view text, std::size_t fromLine = 0) const;
    /// The errors logged since the last call.
    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }

    double framesPerSecond = 60;
    EngineSettings settings;
    TemporaryFolder folder;
    /// Owns the test's own listeners and delayed calls.
    Tracked tester;

private:
    mutable std::mutex linesMutex_; ///< A service's worker thread may log while a test counts.
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    LogRedirect redirect_;
    std::optional<Engine> engine_;
};

/// Matches a vector within `tolerance` of `expected`.
MATCHER_P2(IsNear, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) <= 1e-3f;
}

} // namespace od

namespace glm {

template <length_t Length, class T, qualifier Q>
void PrintTo(const vec<Length, T, Q>& vector, std::ostream* out) {
    for (length_t i = 0; i < Length; ++i) *out << (i ? ", " : "(") << vector[i];
    *out << ")";
}

} // namespace glm
