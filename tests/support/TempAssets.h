#pragma once

#include <filesystem>
#include <string>

namespace engine::test {

// A temporary assets folder for one test: files written into it are what scenes,
// prefabs and tables load from until it goes out of scope.
class TempAssets {
public:
    TempAssets();
    ~TempAssets();
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // Writes `text` to assets/<relative>, making folders as needed.
    void Write(const std::string& relative, const std::string& text) const;
    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
    std::filesystem::path _previous;
};

}  // namespace engine::test
