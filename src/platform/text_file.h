#pragma once
// Reading the game's files: text files as stored (no encoding, no translation of line ends),
// and any file whole. Only regular files are read, and only so much of them.
#include <cstddef>
#include <string>

struct Stream;

// A text file is read up to here; the rest is ignored. The game's own scenario is a few
// kilobytes; an endless file must not freeze the game.
constexpr std::size_t max_text_file_bytes = std::size_t{4} << 20;

// Each backslash of the path is a directory separator; the path is relative to the working
// directory. Returns nullptr when the file cannot be opened (or is no regular file), said in
// one line on standard error.
Stream* open_file_for_reading(const std::string& path);

// The next line without its ending: a line ends at a line feed, at a zero byte or at the end
// of the file; a carriage return is dropped wherever it stands. The empty string once the
// stream is at its end (or a read has failed, said in one line on standard error). The end of
// a file comes at max_text_file_bytes at the latest, with one line on standard error if more
// follows.
std::string stream_read_line(Stream* stream);

// 1 once every byte has been read, or once a read has failed; else 0.
int stream_at_end(Stream* stream);

void close_stream(Stream* stream);

// "a\b\c.png" becomes "a/b/c.png".
std::string native_path(const std::string& path);

// Opens a file for reading without ever waiting (a FIFO with no writer would block open() for
// good) and keeps it only if it is a regular file: a file descriptor, or -1. A file that is
// missing or cannot be opened, and a path that names something else, such as a FIFO, a folder
// or a device, get one line on standard error that names the path and the reason.
int open_regular_file(const std::string& path);

// The whole of a regular file of at most `cap` bytes into `bytes`; false, with one line on
// standard error, when it cannot be read or is larger.
bool read_whole_file(const std::string& path, std::size_t cap, std::string& bytes);
