/*
 * Runs the replay binary through the shell with both output streams sent to files in a temporary
 * folder, then reads them back into one result. The lookups work on that result's split lines and
 * start nothing themselves.
 */
#include "replay_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/temp_dir.h"

namespace {

std::string quoted(const std::string& text) {
    std::string result = "'";
    for (char c : text) {
        if (c == '\'') {
            // A single quote cannot stand inside single quotes, so the string is closed, an
            // escaped quote added and the string reopened: it's becomes 'it'\''s'.
            result += "'\\''";
        } else {
            result += c;
        }
    }
    return result + "'";
}

std::string read_all(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ReplayResult run_replay(const std::vector<std::string>& arguments) {
    // Removed on return, so both files have to be read before then.
    TempDir capture;
    std::string command = quoted(REPLAY_BIN);
    for (const std::string& argument : arguments) {
        command += " " + quoted(argument);
    }
    const auto out_path = capture.path() / "out";
    const auto err_path = capture.path() / "err";
    command += " >" + quoted(out_path.string()) + " 2>" + quoted(err_path.string());

    ReplayResult result;
    const int raw = std::system(command.c_str());
    // The exit code is meaningful only after a normal exit; otherwise the status is -1.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = read_all(out_path);
    result.err = read_all(err_path);
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);) {
        result.lines.push_back(line);
    }
    return result;
}

std::string dump_value(const ReplayResult& result, const std::string& key) {
    for (const std::string& line : result.lines) {
        // Searching backwards from position 0 tests only the start of the line. The blank keeps a
        // key from matching a longer word: "unit" does not find "units 3".
        if (line.rfind(key + " ", 0) == 0) {
            return line.substr(key.size() + 1);
        }
    }
    return "";
}

std::vector<std::string> dump_lines(const ReplayResult& result, const std::string& key) {
    std::vector<std::string> found;
    for (const std::string& line : result.lines) {
        if (line.rfind(key + " ", 0) == 0) {
            found.push_back(line);
        }
    }
    return found;
}
