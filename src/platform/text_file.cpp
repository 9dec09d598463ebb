#include "platform/text_file.h"

#include <sys/stat.h>

#include <cstdio>

namespace {

// A line longer than this keeps only its first bytes: the game reads at most eight of them,
// and a file of one endless line must not exhaust memory.
constexpr std::size_t max_kept_line = 1 << 20;

}  // namespace

struct Stream {
    std::FILE* file = nullptr;
    bool failed = false;
};

std::string native_path(const std::string& path) {
    std::string native = path;
    for (char& c : native) {
        if (c == '\\') {
            c = '/';
        }
    }
    return native;
}

Stream* open_file_for_reading(const std::string& path) {
    std::FILE* file = std::fopen(native_path(path).c_str(), "rb");
    if (file == nullptr) {
        return nullptr;
    }
    struct stat info {};
    if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
        std::fclose(file);
        return nullptr;
    }
    return new Stream{file};
}

std::string stream_read_line(Stream* stream) {
    std::string line;
    if (stream == nullptr || stream->failed) {
        return line;
    }
    for (;;) {
        const int c = std::getc(stream->file);
        if (c == EOF) {
            if (std::ferror(stream->file)) {
                stream->failed = true;
            }
            break;
        }
        if (c == '\n' || c == '\0') {
            break;
        }
        if (c == '\r') {
            continue;
        }
        if (line.size() < max_kept_line) {
            line.push_back(static_cast<char>(c));
        }
    }
    return line;
}

int stream_at_end(Stream* stream) {
    if (stream == nullptr || stream->failed) {
        return 1;
    }
    const int c = std::getc(stream->file);
    if (c == EOF) {
        if (std::ferror(stream->file)) {
            stream->failed = true;
        }
        return 1;
    }
    std::ungetc(c, stream->file);
    return 0;
}

void close_stream(Stream* stream) {
    if (stream == nullptr) {
        return;
    }
    std::fclose(stream->file);
    delete stream;
}
