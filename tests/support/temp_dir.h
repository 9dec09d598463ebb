#pragma once
#include <filesystem>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it at the
// end of the scope. While `enter` is in force it is the working directory.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes bytes to a file below the folder, making its parent folders.
    void write(const std::string& relative, const std::string& bytes) const;
    // Makes it the working directory until the object dies.
    void enter();

  private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};
