/*
 * Adapts a C stdio file to the TStream interface, keeping its own position count and a sticky
 * failure flag. A failed write, read error or close sets the flag, and it is never cleared, so
 * Close reports any earlier failure too.
 */
#include "compress/FileStream.h"

#include <sys/stat.h>

#include <algorithm>

TFileStream::TFileStream(const std::string& path, TMode mode)
    : file_(std::fopen(path.c_str(), mode == TMode::Read ? "rb" : "wb")) {}

TFileStream::~TFileStream() {
    Close();
}

// The destructor calls Close again; with file_ already null it only repeats the earlier result.
bool TFileStream::Close() {
    if (file_ == nullptr) {
        return !failed_;
    }
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    failed_ = failed_ || !closed;
    return !failed_;
}

std::size_t TFileStream::Read(void* buffer, std::size_t count) {
    if (file_ == nullptr || count == 0) {
        return 0;
    }
    const std::size_t n = std::fread(buffer, 1, count, file_);
    position_ += static_cast<std::int64_t>(n);
    // A short read at end of file is not a failure; only ferror marks one.
    if (n < count && std::ferror(file_) != 0) {
        failed_ = true;
    }
    return n;
}

std::size_t TFileStream::Write(const void* buffer, std::size_t count) {
    if (file_ == nullptr || count == 0) {
        return 0;
    }
    const std::size_t n = std::fwrite(buffer, 1, count, file_);
    position_ += static_cast<std::int64_t>(n);
    if (n < count) {
        failed_ = true;
    }
    return n;
}

bool TFileStream::Seek(std::int64_t position) {
    if (file_ == nullptr || position < 0 || fseeko(file_, position, SEEK_SET) != 0) {
        return false;
    }
    // position_ changes only after fseeko succeeds, so a refused seek leaves it as it was.
    position_ = position;
    return true;
}

std::int64_t TFileStream::Size() const {
    struct stat info {};
    if (file_ == nullptr || fstat(fileno(file_), &info) != 0) {
        return -1;
    }
    // What is still buffered for writing counts too.
    return std::max<std::int64_t>(info.st_size, position_);
}
