// outputCheck.h: lets the demonstration programs tell whether their transcript reached
// standard output. Not part of the library.
#ifndef LINKEDLISTS_OUTPUTCHECK_H
#define LINKEDLISTS_OUTPUTCHECK_H

#include <cerrno>
#include <cstring>
#include <iostream>
#include <streambuf>

// Stands between std::cout and its buffer while it lives and remembers the first write that
// failed, with its errno: by the time the program ends, the C library has discarded the
// unwritten text and the reason with it.
class outputCheck : public std::streambuf {
public:
    outputCheck() : target_(std::cout.rdbuf(this)) {}
    ~outputCheck() override { std::cout.rdbuf(target_); }
    outputCheck(const outputCheck&) = delete;
    outputCheck& operator=(const outputCheck&) = delete;
    outputCheck(outputCheck&&) = delete;
    outputCheck& operator=(outputCheck&&) = delete;

    // The program's exit status: 0 when everything written reached standard output; otherwise 1,
    // after one line on standard error such as "sortedtour: write error: No space left on device".
    int exitStatus(const char* program) const {
        std::cout.flush();
        if (!failed_ && std::cout) {
            return 0;
        }
        std::cerr << program << ": write error";
        if (error_ != 0) {
            std::cerr << ": " << std::strerror(error_);
        }
        std::cerr << '\n';
        return 1;
    }

protected:
    int_type overflow(int_type character) override {
        if (traits_type::eq_int_type(character, traits_type::eof())) {
            return traits_type::not_eof(character);
        }
        errno = 0;
        const int_type written = target_->sputc(traits_type::to_char_type(character));
        if (traits_type::eq_int_type(written, traits_type::eof())) {
            noteFailure();
        }
        return written;
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override {
        errno = 0;
        const std::streamsize written = target_->sputn(text, count);
        if (written != count) {
            noteFailure();
        }
        return written;
    }

    int sync() override {
        errno = 0;
        if (target_->pubsync() == -1) {
            noteFailure();
            return -1;
        }
        return 0;
    }

private:
    void noteFailure() {
        if (!failed_) {
            failed_ = true;
            error_ = errno;
        }
    }

    std::streambuf* target_;
    bool failed_ = false;
    int error_ = 0;
};

#endif  // LINKEDLISTS_OUTPUTCHECK_H
