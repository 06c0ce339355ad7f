// Files on the local disk, as both front-ends use them.
#pragma once

#include "ui/host.hpp"

namespace vek::ui {

class LocalFileSystem : public FileSystem {
public:
    PathKind kind(const std::string& path) override;
    std::unique_ptr<OutputFile> create(const std::string& path, bool replacing,
                                       std::string& error) override;
    bool inUse(const std::string& path) override;
    bool sameFile(const std::string& a, const std::string& b) override;
    bool append(const std::string& path, const std::string& bytes) override;
};

} // namespace vek::ui
