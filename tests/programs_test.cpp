// The demonstration programs, run as a user runs them: their whole standard output against the
// committed transcript, byte for byte, and their exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

struct runResult {
    std::string out;
    int status = -1;  // exit status, or -1 when the program did not exit normally
};

runResult run(const std::string& command) {
    runResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return result;
    }
    char chunk[4096];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;) {
        result.out.append(chunk, n);
    }
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

std::string quoted(const std::string& path) { return "'" + path + "'"; }

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where two texts first differ, by line, with both lines shown so that blanks can be seen.
std::string firstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream want(expected);
    std::istringstream got(actual);
    std::string wantLine;
    std::string gotLine;
    for (int line = 1;; ++line) {
        const bool haveWant = static_cast<bool>(std::getline(want, wantLine));
        const bool haveGot = static_cast<bool>(std::getline(got, gotLine));
        if (!haveWant && !haveGot) {
            return "the texts differ only in their final line end";
        }
        if (haveWant != haveGot || wantLine != gotLine) {
            std::ostringstream where;
            where << "first difference at line " << line
                  << "\n  expected: " << (haveWant ? "[" + wantLine + "]" : "(end of text)")
                  << "\n  actual:   " << (haveGot ? "[" + gotLine + "]" : "(end of text)");
            return where.str();
        }
    }
}

struct program {
    const char* name;
    const char* path;
    const char* golden;

    friend void PrintTo(const program& p, std::ostream* out) { *out << p.name; }
};

class demonstration : public ::testing::TestWithParam<program> {};

TEST_P(demonstration, writesExactlyItsTranscriptAndExitsZero) {
    const program& p = GetParam();
    const runResult result = run(quoted(p.path));
    EXPECT_EQ(result.status, 0);
    const std::string expected = readFile(p.golden);
    EXPECT_TRUE(result.out == expected) << firstDifference(expected, result.out);
}

// When standard output cannot be written, the program must not claim success: it exits non-zero
// and names itself and the failure in one line on standard error.
TEST_P(demonstration, reportsAnOutputThatCannotBeWritten) {
    const program& p = GetParam();
    const std::string name = p.name;
    const runResult full = run(quoted(p.path) + " 2>&1 >/dev/full");
    EXPECT_NE(full.status, 0);
    EXPECT_EQ(full.out, name + ": write error: No space left on device\n");

    const runResult closed = run(quoted(p.path) + " 2>&1 >&-");
    EXPECT_NE(closed.status, 0);
    EXPECT_EQ(closed.out, name + ": write error: Bad file descriptor\n");
}

// The same when the output fails midway through the transcript, in the middle of a block the
// program hands over in one write: the file-size limit cuts the write short, and the reason must
// still be reported. The part that was written is the transcript's beginning.
TEST_P(demonstration, reportsAnOutputThatFailsMidway) {
    const program& p = GetParam();
    const std::string name = p.name;
    const std::string file = ::testing::TempDir() + name + "-cut-short.txt";
    const runResult cut =
        run("trap '' XFSZ; ulimit -f 1; stdbuf -o0 " + quoted(p.path) + " 2>&1 >" + quoted(file));
    EXPECT_NE(cut.status, 0);
    EXPECT_EQ(cut.out, name + ": write error: File too large\n");
    const std::string written = readFile(file);
    const std::string expected = readFile(p.golden);
    EXPECT_GT(written.size(), 0u);
    EXPECT_LT(written.size(), expected.size());
    EXPECT_EQ(expected.substr(0, written.size()), written);
    std::remove(file.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    programs, demonstration,
    ::testing::Values(program{"sortedtour", SORTEDTOUR_PATH, GOLDEN_DIR "/sortedtour.txt"},
                      program{"loosetour", LOOSETOUR_PATH, GOLDEN_DIR "/loosetour.txt"}),
    [](const ::testing::TestParamInfo<program>& instance) { return std::string(instance.param.name); });

}  // namespace
