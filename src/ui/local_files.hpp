// Files on the local disk, as both front-ends use them.
#pragma once

#include "ui/file_hold.hpp"
#include "ui/host.hpp"

#include <functional>

namespace vek::ui {

class LocalFileSystem : public FileSystem {
public:
    // `pause`: how a run waits between tries for another run's look at a file to
    // end before it takes its hold.
    explicit LocalFileSystem(std::function<void()> pause = pauseBriefly);
    PathKind kind(const std::string& path) override;
    std::unique_ptr<OutputFile> create(const std::string& path, bool replacing,
                                       std::string& error) override;
    bool inUse(const std::string& path) override;
    bool sameFile(const std::string& a, const std::string& b) override;
    bool append(const std::string& path, const std::string& bytes) override;

private:
    std::function<void()> pause_;
};

} // namespace vek::ui
