#pragma once
// A stream over a file on disk, for the container's file mode and the command-line tools.

#include <cstdio>
#include <string>

#include "compress/Stream.h"

class TFileStream : public TStream {
  public:
    enum class TMode { Read, Create };

    // Opens path (UTF-8); IsOpen() tells whether that worked.
    TFileStream(const std::string& path, TMode mode);
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    bool IsOpen() const { return file_ != nullptr; }
    // Flushes and closes; false when that failed (the data may not be on disk).
    bool Close();

    std::size_t Read(void* buffer, std::size_t count) override;
    std::size_t Write(const void* buffer, std::size_t count) override;
    bool Seek(std::int64_t position) override;
    std::int64_t Position() const override { return position_; }
    std::int64_t Size() const override;
    bool Failed() const override { return failed_; }

  private:
    std::FILE* file_ = nullptr;
    std::int64_t position_ = 0;
    bool failed_ = false;
};
