#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// A line longer than this keeps only its first bytes: the game reads at most eight of them,
// and a file of one endless line must not exhaust memory.
constexpr std::size_t max_kept_line = 1 << 20;

}  // namespace

struct Stream {
    std::FILE* file = nullptr;
    std::string path;
    std::size_t left = max_text_file_bytes;
    bool failed = false;
    bool cut = false;  // the size limit was reached
};

namespace {

// The next byte, or EOF at the end, after a failed read and once the size limit is reached.
int next_byte(Stream* stream) {
    if (stream->failed || stream->cut) {
        return EOF;
    }
    const int c = std::getc(stream->file);
    if (c == EOF) {
        if (std::ferror(stream->file)) {
            stream->failed = true;
            std::fprintf(stderr, "%s: cannot be read (%s); the rest is ignored\n",
                         stream->path.c_str(), std::strerror(errno));
        }
        return EOF;
    }
    if (stream->left == 0) {
        stream->cut = true;
        std::fprintf(stderr, "%s: only the first %zu bytes are read; the rest is ignored\n",
                     stream->path.c_str(), max_text_file_bytes);
        return EOF;
    }
    --stream->left;
    return c;
}

}  // namespace

std::string native_path(const std::string& path) {
    std::string native = path;
    for (char& c : native) {
        if (c == '\\') {
            c = '/';
        }
    }
    return native;
}

int open_regular_file(const std::string& path) {
    const std::string native = native_path(path);
    const int fd = open(native.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // A folder cannot always be opened; it is still no file the game can read.
        struct stat info {};
        if (error == ENOENT) {
            std::fprintf(stderr, "%s: missing; ignored\n", native.c_str());
        } else if (stat(native.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
            std::fprintf(stderr, "%s: not a regular file; ignored\n", native.c_str());
        } else {
            std::fprintf(stderr, "%s: cannot be opened (%s); ignored\n", native.c_str(),
                         std::strerror(error));
        }
        return -1;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        std::fprintf(stderr, "%s: not a regular file; ignored\n", native.c_str());
        close(fd);
        return -1;
    }
    // Reads of a regular file never wait anyway; the flag only mattered for open().
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool read_whole_file(const std::string& path, std::size_t cap, std::string& bytes) {
    bytes.clear();
    const int fd = open_regular_file(path);
    if (fd < 0) {
        return false;
    }
    // Read until the end rather than trusting the size fstat gave: the file may grow or shrink.
    // The size only saves growing the string step by step.
    struct stat info {};
    if (fstat(fd, &info) == 0 && info.st_size > 0) {
        bytes.reserve(std::min(static_cast<std::size_t>(info.st_size), cap));
    }
    bool ok = true;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            std::fprintf(stderr, "%s: cannot be read (%s); ignored\n", native_path(path).c_str(),
                         std::strerror(errno));
            ok = false;
            break;
        }
        if (got == 0) {
            break;
        }
        if (bytes.size() + static_cast<std::size_t>(got) > cap) {
            std::fprintf(stderr, "%s: larger than %zu bytes; ignored\n", native_path(path).c_str(),
                         cap);
            ok = false;
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    if (!ok) {
        bytes.clear();
    }
    return ok;
}

Stream* open_file_for_reading(const std::string& path) {
    const int fd = open_regular_file(path);
    if (fd < 0) {
        return nullptr;
    }
    std::FILE* file = fdopen(fd, "rb");
    if (file == nullptr) {
        close(fd);
        return nullptr;
    }
    return new Stream{file, native_path(path)};
}

std::string stream_read_line(Stream* stream) {
    std::string line;
    if (stream == nullptr) {
        return line;
    }
    for (;;) {
        const int c = next_byte(stream);
        if (c == EOF || c == '\n' || c == '\0') {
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
    if (stream == nullptr) {
        return 1;
    }
    const int c = next_byte(stream);
    if (c == EOF) {
        return 1;
    }
    std::ungetc(c, stream->file);
    ++stream->left;
    return 0;
}

void close_stream(Stream* stream) {
    if (stream == nullptr) {
        return;
    }
    std::fclose(stream->file);
    delete stream;
}
