#pragma once
// Runs the replay binary and collects what it printed.
#include <filesystem>
#include <string>
#include <vector>

struct ReplayResult {
    int status = -1;
    std::string out;
    std::string err;
    std::vector<std::string> lines;  // of the standard output
};

ReplayResult run_replay(const std::vector<std::string>& arguments);

// The dump's first line that starts with `key` and a blank, without the key; "" if none.
std::string dump_value(const ReplayResult& result, const std::string& key);

// Every dump line that starts with `key` and a blank, whole.
std::vector<std::string> dump_lines(const ReplayResult& result, const std::string& key);
