#pragma once
// Reading text files as stored: no encoding, no translation of line ends.
#include <string>

struct Stream;

// Each backslash of the path is a directory separator; the path is relative to the working
// directory. Returns nullptr when the file cannot be opened (or is no regular file).
Stream* open_file_for_reading(const std::string& path);

// The next line without its ending: a line ends at a line feed, at a zero byte or at the end
// of the file; a carriage return is dropped wherever it stands. The empty string once the
// stream is at its end (or a read has failed).
std::string stream_read_line(Stream* stream);

// 1 once every byte has been read, or once a read has failed; else 0.
int stream_at_end(Stream* stream);

void close_stream(Stream* stream);

// "a\b\c.png" becomes "a/b/c.png".
std::string native_path(const std::string& path);
