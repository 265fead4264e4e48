// Runs the game binary and collects what it printed.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

struct BinaryRun {
    int status = -1;  // the exit status, or -1 when it did not exit normally
    std::vector<std::string> out;
    std::string err;
};

// A file name of this test's own under the test temporary folder.
inline std::string testTempPath(const std::string& leaf) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name() + "-" + leaf;
    for (char& c : name)
        if (c == '/') c = '_';  // parameterised tests have slashes in their names
    return testing::TempDir() + name;
}

// `arguments` are passed through the shell: quote file names.
inline BinaryRun runBinary(const std::string& arguments) {
    const std::string errFile = testTempPath("stderr.txt");
    const std::string command = std::string("'") + TIDYHOUSE_BINARY + "' " + arguments + " 2>'" + errFile + "'";
    BinaryRun result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::string text;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) result.out.push_back(line);
    std::ifstream err(errFile);
    result.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    return result;
}
