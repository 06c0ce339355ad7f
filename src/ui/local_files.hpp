// Files on the local disk, as both front-ends use them.
#pragma once

#include "ui/host.hpp"

namespace vek::ui {

class LocalFileSystem : public FileSystem {
public:
    bool exists(const std::string& path) override;
    bool isFolder(const std::string& path) override;
    std::unique_ptr<OutputFile> create(const std::string& path, std::string& error) override;
    bool remove(const std::string& path) override;
    bool append(const std::string& path, const std::string& bytes) override;
};

} // namespace vek::ui
