// The demonstration programs' check of standard output (programs/outputCheck.h), in process: what
// it reports, and the exit status it gives, when std::cout's buffer fails a write or a flush, with
// errno set by the failure or left as it was, and when std::cout goes bad some other way.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "outputCheck.h"

namespace {

// Stands for standard output: takes everything, or fails every write or every flush, setting errno
// to a given value or leaving it alone.
class standIn : public std::streambuf {
public:
    enum class failing { nothing, writes, flushes };
    explicit standIn(failing what = failing::nothing, int error = 0) : what_(what), error_(error) {}
    const std::string& text() const { return text_; }
    // From now on fails `what`, with `error`.
    void failFrom(failing what, int error) {
        what_ = what;
        error_ = error;
    }

protected:
    int_type overflow(int_type c) override {
        if (what_ == failing::writes) {
            return fail(traits_type::eof());
        }
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            text_.push_back(traits_type::to_char_type(c));
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* text, std::streamsize n) override {
        if (what_ == failing::writes) {
            return fail(0);
        }
        text_.append(text, static_cast<std::size_t>(n));
        return n;
    }
    int sync() override { return what_ == failing::flushes ? fail(-1) : 0; }

private:
    template <class R>
    R fail(R result) const {
        if (error_ != 0) {
            errno = error_;
        }
        return result;
    }

    failing what_;
    int error_;
    std::string text_;
};

// std::cout on a stand-in and std::cerr into a string for each test, both put back afterwards.
class outputCheckTest : public ::testing::Test {
protected:
    void TearDown() override {
        std::cout.rdbuf(savedOut_);
        std::cout.clear();
        std::cerr.rdbuf(savedErr_);
    }

    // Runs `write` under an outputCheck over `target`, with errno set to `staleErrno` just before
    // the check is asked for its status; returns the status and what went to standard error.
    template <class Write>
    std::pair<int, std::string> statusAfter(standIn& target, int staleErrno, Write write) {
        std::cout.rdbuf(&target);
        int status = -1;
        {
            const outputCheck check;
            write();
            errno = staleErrno;
            status = check.exitStatus("tour");
        }
        return {status, errors_.str()};
    }

    std::ostringstream errors_;

private:
    std::streambuf* savedOut_ = std::cout.rdbuf();
    std::streambuf* savedErr_ = std::cerr.rdbuf(errors_.rdbuf());
};

TEST_F(outputCheckTest, everythingWrittenGivesZeroAndSaysNothing) {
    standIn target;
    EXPECT_EQ(statusAfter(target, EACCES, [] { std::cout << "all of it\n"; }), std::pair(0, std::string()));
    EXPECT_EQ(target.text(), "all of it\n");
}

struct failureCase {
    const char* name;
    standIn::failing what;
    int errorOfTheFailure;      // 0: the failure leaves errno alone
    int staleErrno;             // errno left over from before
    std::string expected;       // on standard error
    bool oneCharacter = false;  // written with put(), which reaches overflow() rather than xsputn()
};

TEST_F(outputCheckTest, aFailedWriteOrFlushGivesOneAndTheFailuresOwnReason) {
    const std::string noSpace = std::string("tour: write error: ") + std::strerror(ENOSPC) + "\n";
    for (const failureCase& c : {
             failureCase{"write setting errno", standIn::failing::writes, ENOSPC, 0, noSpace},
             failureCase{"write setting errno, another one stale", standIn::failing::writes, ENOSPC, EACCES,
                         noSpace},
             failureCase{"write leaving errno, stale before", standIn::failing::writes, 0, EACCES,
                         "tour: write error\n"},
             failureCase{"character write setting errno", standIn::failing::writes, ENOSPC, EACCES, noSpace,
                         true},
             failureCase{"character write leaving errno, stale before", standIn::failing::writes, 0, EACCES,
                         "tour: write error\n", true},
             failureCase{"flush setting errno", standIn::failing::flushes, ENOSPC, EACCES, noSpace},
             failureCase{"flush leaving errno, stale before", standIn::failing::flushes, 0, EACCES,
                         "tour: write error\n"},
         }) {
        SCOPED_TRACE(c.name);
        errors_.str("");
        std::cout.clear();
        standIn target(c.what, c.errorOfTheFailure);
        // errno is stale before the write, before the flush, and before the status is asked for.
        // std::cout goes bad at the failure, as it does without the check in between.
        bool wentBad = false;
        const auto writeAndFlush = [&c, &wentBad] {
            errno = c.staleErrno;
            if (c.oneCharacter) {
                std::cout.put('x');
            } else {
                std::cout << "text";
            }
            errno = c.staleErrno;
            std::cout.flush();
            wentBad = std::cout.bad();
        };
        EXPECT_EQ(statusAfter(target, c.staleErrno, writeAndFlush), std::pair(1, c.expected));
        EXPECT_TRUE(wentBad);
    }
}

// A later failure with another errno, of a write or a flush once the stream is cleared, leaves
// the first one's reason, which is the one that lost text first.
TEST_F(outputCheckTest, aLaterFailureKeepsTheFirstOnesReason) {
    const std::string noSpace = std::string("tour: write error: ") + std::strerror(ENOSPC) + "\n";
    for (const standIn::failing later : {standIn::failing::writes, standIn::failing::flushes}) {
        SCOPED_TRACE(later == standIn::failing::writes ? "a later write" : "a later flush");
        errors_.str("");
        std::cout.clear();
        standIn target(standIn::failing::writes, ENOSPC);
        const auto failTwice = [&target, later] {
            std::cout << "lost";
            std::cout.clear();
            target.failFrom(later, EIO);
            std::cout << "lost or kept";
            std::cout.flush();
        };
        EXPECT_EQ(statusAfter(target, 0, failTwice), std::pair(1, noSpace));
    }
}

// std::cout can go bad with no write of its buffer failing, as when an inserter of a program's
// own reports an error by setting badbit. The status must still say so, and no reason may be made
// up from errno.
TEST_F(outputCheckTest, aStreamGoneBadWithoutAFailedWriteStillGivesOne) {
    standIn target;
    EXPECT_EQ(statusAfter(target, EACCES, [] { std::cout.setstate(std::ios_base::badbit); }),
              std::pair(1, std::string("tour: write error\n")));
    EXPECT_EQ(target.text(), "");
}

}  // namespace
