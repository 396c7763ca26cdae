/*
 * Runs an engine frame by frame on simulated time and keeps a copy of what it logs. The
 * constructor launches the first run; the helpers then turn durations into whole frames, and the
 * destructor fails the test on errors left untaken.
 */
#include "tests/support/engine_test.h"

namespace od {

EngineTest::EngineTest()
    : redirect_([this](LogLevel level, std::string_view line) {
          const std::scoped_lock lock(linesMutex_);
          lines_.emplace_back(line);
          if (level == LogLevel::Error) errors_.emplace_back(line);
      }) {
    settings.productName = "Office Day";
    settings.launchTime = std::chrono::sys_days(std::chrono::January / 5 / 2026) + 9h;
    relaunch();
}

EngineTest::~EngineTest() {
    // Shut down first, so that errors logged while the engine ends are still counted.
    engine_.reset();
    EXPECT_THAT(errors_, ::testing::IsEmpty()) << "errors were logged";
}

void EngineTest::relaunch() {
    engine_.emplace(settings);
}

void EngineTest::relaunchOnDisk() {
    settings.dataFolder = folder.path();
    relaunch();
}

void EngineTest::runFrames(int count) {
    for (int i = 0; i < count; ++i) engine_->frame(1 / framesPerSecond);
}

void EngineTest::runFor(Duration duration) {
    runFrames(roundToInt(duration.count() * framesPerSecond));
}

bool EngineTest::runUntil(const std::function<bool()>& condition, Duration limit) {
    // The condition is tested before the first frame and again after the last: 1 s at 60 frames
    // per second allows 61 tests.
    for (int left = roundToInt(limit.count() * framesPerSecond); !condition(); --left) {
        if (left == 0) return false;
        runFrames();
    }
    return true;
}

int EngineTest::logged(std::string_view text, std::size_t fromLine) const {
    const std::scoped_lock lock(linesMutex_);
    const auto first = lines_.begin() + std::ptrdiff_t(std::min(fromLine, lines_.size()));
    return static_cast<int>(std::count_if(first, lines_.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

} // namespace od
