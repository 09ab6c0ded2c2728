#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace support {

// A fresh empty folder under the system's temporary folder, named `prefix`
// and a random number; removed with its content when the object goes.
class TempDir {
public:
    explicit TempDir(const std::string& prefix) {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                (prefix + std::to_string(random()) + "_" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace support
