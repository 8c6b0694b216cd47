#pragma once
// Byte streams: the seam between the container class and the memory or file it works on.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

class TStream {
  public:
    virtual ~TStream() = default;
    // Copies up to count bytes into buffer; returns how many were read (0 at the end).
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
    // Returns how many bytes were written; fewer than count means the write failed.
    virtual std::size_t Write(const void* buffer, std::size_t count) = 0;
    // Absolute positioning; false when the position cannot be reached.
    virtual bool Seek(std::int64_t position) = 0;
    virtual std::int64_t Position() const = 0;
    // Total size in bytes, or -1 when the stream cannot tell.
    virtual std::int64_t Size() const = 0;
    // True once a read or write has failed (as opposed to a read that met the end).
    virtual bool Failed() const { return false; }
};

// A growable stream in memory.
class TMemoryStream : public TStream {
  public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::vector<std::uint8_t> bytes) : data_(std::move(bytes)) {}

    std::size_t Read(void* buffer, std::size_t count) override {
        const std::size_t n = std::min(count, data_.size() - std::min(pos_, data_.size()));
        if (n > 0) {
            std::memcpy(buffer, data_.data() + pos_, n);
        }
        pos_ += n;
        return n;
    }
    std::size_t Write(const void* buffer, std::size_t count) override {
        if (count == 0) {
            return 0;
        }
        if (pos_ + count > data_.size()) {
            data_.resize(pos_ + count);
        }
        std::memcpy(data_.data() + pos_, buffer, count);
        pos_ += count;
        return count;
    }
    bool Seek(std::int64_t position) override {
        if (position < 0) {
            return false;
        }
        pos_ = static_cast<std::size_t>(position);
        return true;
    }
    std::int64_t Position() const override { return static_cast<std::int64_t>(pos_); }
    std::int64_t Size() const override { return static_cast<std::int64_t>(data_.size()); }

    const std::vector<std::uint8_t>& Bytes() const { return data_; }
    std::vector<std::uint8_t>& Bytes() { return data_; }
    void Clear() {
        data_.clear();
        pos_ = 0;
    }

  private:
    std::vector<std::uint8_t> data_;
    std::size_t pos_ = 0;
};
