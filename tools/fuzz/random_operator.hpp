// A seeded random operator: writes a scenario script action by action, looking at
// the window in front of it, so that every action goes to a real control of the
// form. The script it wrote replays the same run through vek-replay.
#pragma once

#include "ui/host.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace vek::ui {
class Application;
class Window;
class TextBox;
} // namespace vek::ui

namespace vek::fuzz {

class RandomOperator {
public:
    // `actions`: the operator's actions (answers included) before the script ends.
    RandomOperator(std::uint64_t seed, int actions);

    // The next line of the script; nothing when it is over.
    std::optional<std::string> next(ui::Application* app);
    // The answer of a Yes/No box that found no answer queued; it is written into
    // the script ahead of the action that showed the box.
    ui::Answer unqueued();

    // The script so far, as vek-replay reads it.
    const std::vector<std::string>& script() const { return script_; }
    int actionsDone() const { return done_; }
    // Whether the script made the disk run out of room.
    bool faults() const { return faults_; }

    // Called with every line added, and with every answer put before the last line.
    std::function<void(const std::string& line, bool beforeLast)> onLine;

private:
    std::string setUp();
    std::string act(ui::Window& window);
    std::string actOnStartUp(ui::Window& window);
    std::string typeInto(const ui::TextBox& box);
    std::string someText(const ui::TextBox& box);
    std::string fileName();
    std::string keyFor(const ui::TextBox& box);
    // Queues remarks typed into the remarks box, to go out while it has the focus.
    void queueRemarks();

    int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T> const T& oneOf(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
    }
    std::string add(std::string line);

    std::mt19937_64 rng_;
    int budget_;
    int done_ = 0;
    bool started_ = false;
    bool faults_ = false;
    // Lines queued for the next actions; one with a box goes out only while that
    // box has the focus.
    struct Pending {
        std::string line;
        std::string box;
    };
    std::vector<Pending> pending_;
    int boxesSeen_ = 0;
    std::vector<std::string> script_;
};

} // namespace vek::fuzz
