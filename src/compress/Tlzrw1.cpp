/*
 * Reads and writes the Lzrw1 container: an 8-byte header of two little-endian 32-bit words (codec
 * ID, then input size), followed either by LZRW1/KH blocks, each behind a 2-byte little-endian
 * length, or by one LZH bit stream. Tlzrw1::Compress and Decompress each build a TContainerIO,
 * which opens the caller's streams or the named files, counts bytes both ways and, after every
 * buffer, updates Caption and runs ProcessMessages. Compress in Auto mode first calls Advise,
 * which codes two sample chunks with LZRW1/KH and picks the codec from how well they shrank.
 * CompressBytes and DecompressBytes run the same path over memory streams.
 */
#include "compress/Tlzrw1.h"

#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "compress/FileStream.h"
#include "compress/Lzh.h"
#include "compress/Lzrw1kh.h"

namespace {

// Room for a whole chunk plus the slack the LZRW1/KH coder may touch past it: Compress needs its
// source readable to size + 2 and its destination to size + 8, and 32784 covers both.
constexpr std::size_t IOBufferSize = Lzrw1KHChunkSize + Lzrw1KHSlack;  // 32784
constexpr std::int64_t AdviseMinimumSize = 0x18000;                    // three chunks
// The LZH coder keeps its own buffers with its tables (ElzhException when they cannot be had).
constexpr const char* BuffersFailure =
    "Lzrw1 (de)compression : Failed to get memory for I/O buffers !";

// Allocation failure becomes an ELzrw1Exception carrying the caller's message, so callers see one
// exception type for missing buffer memory.
std::vector<std::uint8_t> GetBuffer(std::size_t size, const char* failure) {
    try {
        return std::vector<std::uint8_t>(size);
    } catch (const std::bad_alloc&) {
        throw ELzrw1Exception(failure);
    }
}

// The compressor holds its 4096-entry hash table inline, so this heap allocation is where the
// table's memory comes from; failure reports Lzrw1KHNoHashTableMessage.
std::unique_ptr<TLzrw1KHCompressor> GetLzrw1KHCompressor() {
    try {
        return std::make_unique<TLzrw1KHCompressor>();
    } catch (const std::bad_alloc&) {
        throw ELzrw1KHCompressor(Lzrw1KHNoHashTableMessage);
    }
}

// Least significant byte first, the layout GetUInt32 reads back and the header uses for both
// fields.
void PutUInt32(std::uint8_t* to, std::uint32_t value) {
    to[0] = static_cast<std::uint8_t>(value);
    to[1] = static_cast<std::uint8_t>(value >> 8);
    to[2] = static_cast<std::uint8_t>(value >> 16);
    to[3] = static_cast<std::uint8_t>(value >> 24);
}

std::uint32_t GetUInt32(const std::uint8_t* from) {
    return static_cast<std::uint32_t>(from[0]) | (static_cast<std::uint32_t>(from[1]) << 8) |
           (static_cast<std::uint32_t>(from[2]) << 16) |
           (static_cast<std::uint32_t>(from[3]) << 24);
}

// Integer percent rounded down, e.g. 25000 out of 100000 gives 25; a zero whole gives 0 rather
// than dividing by zero.
std::int64_t Percent(std::uint64_t part, std::uint64_t whole) {
    return whole == 0 ? 0 : static_cast<std::int64_t>(part * 100 / whole);
}

// Only called once a block has been refused; None falls through to an empty message.
const char* BlockErrorMessage(TLzrw1KHBlockError error) {
    switch (error) {
        case TLzrw1KHBlockError::CopyBeforeStart:
            return "Lzrw1 (decompression LZRW1/KH) : Damaged block, a copy reaches before the "
                   "start "
                   "of its chunk !";
        case TLzrw1KHBlockError::TooLong:
            return "Lzrw1 (decompression LZRW1/KH) : Damaged block, it holds more than 32768 bytes "
                   "!";
        case TLzrw1KHBlockError::Truncated:
            return "Lzrw1 (decompression LZRW1/KH) : Damaged block, its last item is cut off !";
        case TLzrw1KHBlockError::None:
            break;
    }
    return "";
}

// The streams of one Compress or Decompress call, with their byte counts, status captions and
// failure messages.
class TContainerIO {
  public:
    explicit TContainerIO(Tlzrw1& owner) : owner_(owner) {}

    // Step "open/validate": the streams, or the input file and a new output file; returns the
    // input's size when asked to (Compress).
    std::int64_t Open(bool needSize) {
        std::int64_t size = 0;
        if (owner_.UseStream) {
            // A negative position is taken as a stream that cannot be used, for input and output
            // alike.
            if (owner_.InputStream == nullptr || owner_.InputStream->Position() < 0) {
                throw ELzrw1Exception(
                    "Lzrw1 (de)compression : Failed to initialize input stream !");
            }
            if (owner_.OutputStream == nullptr || owner_.OutputStream->Position() < 0) {
                throw ELzrw1Exception(
                    "Lzrw1 (de)compression : Failed to initialize output stream !");
            }
            in_ = owner_.InputStream;
            out_ = owner_.OutputStream;
            // Only Compress needs the size, to put it in the header; Decompress takes the size
            // from the header instead.
            if (needSize && (size = in_->Size()) < 0) {
                throw ELzrw1Exception(
                    "Lzrw1 compression : Failed to obtain the size of the input stream !");
            }
        } else {
            // The input is opened and sized before the output file is created, so a missing or
            // unsizable input leaves no new output file behind.
            in_file_ = std::make_unique<TFileStream>(owner_.InputFile, TFileStream::TMode::Read);
            if (!in_file_->IsOpen()) {
                throw ELzrw1Exception("Lzrw1 (de)compression : Failed to open input file : " +
                                      owner_.InputFile);
            }
            if (needSize && (size = in_file_->Size()) < 0) {
                throw ELzrw1Exception("Lzrw1 compression : Failed to obtain the size of : " +
                                      owner_.InputFile);
            }
            out_file_ =
                std::make_unique<TFileStream>(owner_.OutputFile, TFileStream::TMode::Create);
            if (!out_file_->IsOpen()) {
                throw ELzrw1Exception("Lzrw1 (de)compression : Failed to open output file : " +
                                      owner_.OutputFile);
            }
            in_ = in_file_.get();
            out_ = out_file_.get();
        }
        return size;
    }

    // Closes the files of file mode; a failure to close the output is a failed write.
    void Close() {
        // A failed close of the output is reported with the same message as a failed write; the
        // input's close result is not checked.
        if (out_file_ && !out_file_->Close()) {
            throw WriteError();
        }
        in_file_.reset();
        out_file_.reset();
    }

    // Until this is called the prefix is null, so the header written before it updates no caption
    // but still runs ProcessMessages.
    void SetCodec(const char* progressPrefix) { progress_prefix_ = progressPrefix; }

    // Reads up to count bytes, fewer only at the end of the input; readFailure is the message
    // when the input fails.
    std::size_t ReadUpTo(std::uint8_t* buffer, std::size_t count, const std::string& readFailure) {
        std::size_t done = 0;
        // Keeps reading until count bytes arrive or a read returns 0, so a stream that hands back
        // short reads still fills whole chunks; the LZRW1/KH loop relies on a short result meaning
        // the end of the input.
        while (done < count) {
            const std::size_t n = in_->Read(buffer + done, count - done);
            if (n == 0) {
                break;
            }
            done += n;
        }
        // Failed() separates a broken input from one that merely ended; only a broken input throws
        // here.
        if (in_->Failed()) {
            throw ELzrw1Exception(readFailure);
        }
        bytes_in_ += done;
        Progress();
        return done;
    }

    // Reads exactly count bytes (a header field, a block length, a block).
    void ReadExact(std::uint8_t* buffer, std::size_t count) {
        // The container never ends inside a header field, length prefix or block, so a short read
        // there is reported like a failed one.
        if (ReadUpTo(buffer, count, ReadError()) != count) {
            throw ELzrw1Exception(ReadError());
        }
    }

    void Write(const std::uint8_t* buffer, std::size_t count) {
        if (count == 0) {
            return;
        }
        // Both a short write and a Failed stream count as failure; the output count grows only
        // after a full write.
        if (out_->Write(buffer, count) != count || out_->Failed()) {
            throw WriteError();
        }
        bytes_out_ += count;
        Progress();
    }

    std::string ReadError() const {
        return owner_.UseStream ? std::string("Lzrw1 : Error reading from input stream !")
                                : "Lzrw1 : Error reading from input file : " + owner_.InputFile;
    }

    // The message for a failed read of the coder's input, tagged with the codec.
    std::string CodecReadError(const char* codec) const { return ReadError() + " (" + codec + ")"; }

    // The caption at the end: "compressed" or "decompressed".
    void Finish(const char* streamText, const char* fileText) {
        if (owner_.Visible) {
            // For compression this is output over input; for decompression it is decoded bytes
            // over bytes read, header included.
            const std::string percent = std::to_string(Percent(bytes_out_, bytes_in_)) + "%";
            owner_.Caption =
                owner_.UseStream ? streamText + percent : owner_.InputFile + fileText + percent;
        }
    }

    std::uint64_t BytesIn() const { return bytes_in_; }
    std::uint64_t BytesOut() const { return bytes_out_; }

  private:
    Tlzrw1& owner_;
    TStream* in_ = nullptr;
    TStream* out_ = nullptr;
    std::unique_ptr<TFileStream> in_file_;
    std::unique_ptr<TFileStream> out_file_;
    std::uint64_t bytes_in_ = 0;
    std::uint64_t bytes_out_ = 0;
    const char* progress_prefix_ = nullptr;

    ELzrw1Exception WriteError() const {
        return ELzrw1Exception(owner_.UseStream
                                   ? std::string("Lzrw1 : Error writing to output stream !")
                                   : "Lzrw1 : Error writing to output file : " + owner_.OutputFile);
    }

    // After every buffer: the progress caption, then pending window messages (which may paint it).
    void Progress() {
        if (owner_.Visible && progress_prefix_ != nullptr) {
            owner_.Caption = std::string(progress_prefix_) +
                             "Bytes in : " + std::to_string(bytes_in_) +
                             " Bytes out : " + std::to_string(bytes_out_);
        }
        if (owner_.ProcessMessages) {
            owner_.ProcessMessages();
        }
    }
};

// The LZH coder's view of the container streams.
class TLzhContainerIO : public TLzhIO {
  public:
    // The read failure message is built once here and reused by every ReadBlock call.
    explicit TLzhContainerIO(TContainerIO& io) : io_(io), read_error_(io.CodecReadError("LZH")) {}
    std::size_t ReadBlock(std::uint8_t* buffer, std::size_t count) override {
        return io_.ReadUpTo(buffer, count, read_error_);
    }
    void WriteBlock(const std::uint8_t* buffer, std::size_t count) override {
        io_.Write(buffer, count);
    }

  private:
    TContainerIO& io_;
    std::string read_error_;
};

}  // namespace

// Returns the number of bytes written, header included, narrowed to 32 bits.
std::int32_t Tlzrw1::Compress() {
    TCompressMode mode = CompressMode;
    if (mode == TCompressMode::Auto) {
        mode = Advise();
    }
    TContainerIO io(*this);
    const std::int64_t size = io.Open(true);
    // The header stores the size in 32 bits, so a larger input is refused before anything is
    // written.
    if (size > 0xFFFFFFFFLL) {
        throw ELzrw1Exception(
            UseStream ? std::string("Lzrw1 compression : Failed to obtain the size of "
                                    "the input stream !")
                      : "Lzrw1 compression : Failed to obtain the size of : " + InputFile);
    }
    std::uint8_t header[Lzrw1HeaderSize];
    // Any mode other than Fast, Good included, codes with LZH.
    PutUInt32(header, mode == TCompressMode::Fast ? Lzrw1Lzrw1KHID : Lzrw1LzhID);
    PutUInt32(header + 4, static_cast<std::uint32_t>(size));
    io.Write(header, sizeof header);

    if (mode == TCompressMode::Fast) {
        io.SetCodec("(LZRW1/KH) ");
        const std::string readError = io.CodecReadError("LZRW1/KH");
        std::vector<std::uint8_t> input = GetBuffer(IOBufferSize, BuffersFailure);
        std::vector<std::uint8_t> output = GetBuffer(IOBufferSize + 2, BuffersFailure);
        const auto coder = GetLzrw1KHCompressor();
        std::size_t n = 0;
        // Each pass codes one chunk and writes it behind a 2-byte length (a block is at most 32769
        // bytes, so it fits). The loop ends after the first chunk shorter than 32768, so an input
        // of exactly 65536 bytes ends with a third, empty chunk: Compress turns it into a 1-byte
        // stored block, which Decompress decodes to 0 bytes and stops on.
        do {
            n = io.ReadUpTo(input.data(), Lzrw1KHChunkSize, readError);
            // The block is built two bytes into the buffer so the length prefix can go in front of
            // it without a copy.
            const std::size_t length = coder->Compress(input.data(), n, output.data() + 2);
            output[0] = static_cast<std::uint8_t>(length);
            output[1] = static_cast<std::uint8_t>(length >> 8);
            io.Write(output.data(), length + 2);
        } while (n == Lzrw1KHChunkSize);
    } else {
        io.SetCodec("(LZH) ");
        TLzhContainerIO lzh(io);
        LzhEncode(lzh);
    }
    io.Close();
    io.Finish("Lzrw1 : inputstream successfully compressed at ",
              " : Lzrw1 : successfully compressed at ");
    return static_cast<std::int32_t>(io.BytesOut());
}

// Returns the number of decoded bytes written, narrowed to 32 bits.
std::int32_t Tlzrw1::Decompress() {
    TContainerIO io(*this);
    io.Open(false);
    std::uint8_t header[Lzrw1HeaderSize];
    // The ID is checked before the size is read, so an input with a foreign ID fails with the
    // header message rather than a later decoding error.
    io.ReadExact(header, 4);
    const std::uint32_t id = GetUInt32(header);
    if (id != Lzrw1LzhID && id != Lzrw1Lzrw1KHID) {
        throw ELzrw1Exception(
            UseStream ? std::string("Lzrw1 decompression : input stream contains no valid header !")
                      : InputFile + " : Lzrw1 decompression : this file has no valid header !");
    }
    io.ReadExact(header + 4, 4);
    const std::uint32_t size = GetUInt32(header + 4);

    if (id == Lzrw1Lzrw1KHID) {
        io.SetCodec("(LZRW1/KH) ");
        std::vector<std::uint8_t> block = GetBuffer(0x10000, BuffersFailure);  // any 16-bit length
        std::vector<std::uint8_t> output = GetBuffer(Lzrw1KHDestSize, BuffersFailure);
        std::uint64_t total = 0;
        std::size_t n = 0;
        // Mirrors the Compress loop: blocks are read until one decodes to fewer than 32768 bytes,
        // then the sum must equal the header's size.
        do {
            std::uint8_t prefix[2];
            io.ReadExact(prefix, 2);
            const std::size_t length = prefix[0] | (static_cast<std::size_t>(prefix[1]) << 8);
            io.ReadExact(block.data(), length);
            TLzrw1KHBlockError error = TLzrw1KHBlockError::None;
            // A damaged block gives 0 with error set; a 1-byte block gives 0 with no error and
            // ends the loop.
            n = Lzrw1KHDecompress(block.data(), length, output.data(), error);
            if (error != TLzrw1KHBlockError::None) {
                throw ELzrw1Exception(BlockErrorMessage(error));
            }
            io.Write(output.data(), n);
            total += n;
        } while (n == Lzrw1KHChunkSize);
        if (total != size) {
            throw ELzrw1Exception(
                "Lzrw1 (decompression LZRW1/KH) : Original and compressed sizes do not match !");
        }
    } else {
        io.SetCodec("(LZH) ");
        TLzhContainerIO lzh(io);
        // LzhDecode can return a little more or less than size for a damaged or short stream; any
        // difference is an error.
        if (LzhDecode(lzh, size) != size) {
            throw ELzrw1Exception(
                "Lzrw1 (LZH decompression) : Original and compressed sizes do not match !");
        }
    }
    io.Close();
    io.Finish("LZrw1 : inputstream successfully decompressed at ",
              " : Lzrw1 : successfully decompressed at ");
    return static_cast<std::int32_t>(io.BytesOut());
}

// Picks Good when the LZRW1/KH samples shrink to at least Threshold percent of their size, Fast
// otherwise. Only the small-input case also stores its choice in CompressMode.
TCompressMode Tlzrw1::Advise() {
    if (Visible) {
        Caption = UseStream ? std::string("Guessing the best compression mode for the inputstream")
                            : "Guessing the best compression mode for : " + InputFile;
    }
    std::vector<std::uint8_t> sample =
        GetBuffer(IOBufferSize, "Lzrw1 advise : Error getting I/O buffers");
    std::vector<std::uint8_t> coded =
        GetBuffer(IOBufferSize, "Lzrw1 advise : Error getting I/O buffers");

    const std::string initFailure = "Lzrw1 edvise : can not initialize the input stream!";
    const std::string readFailure = UseStream
                                        ? std::string("Lzrw1 advise : input stream read error !")
                                        : "Lzrw1 advise : read error on input file : " + InputFile;
    std::unique_ptr<TFileStream> file;
    TStream* in = nullptr;
    std::int64_t size = 0;
    if (UseStream) {
        in = InputStream;
        if (in == nullptr || in->Position() < 0) {
            throw ELzrw1Exception(initFailure);
        }
        if ((size = in->Size()) < 0) {
            throw ELzrw1Exception("Lzrw1 advise : can not get size of inputstream !");
        }
    } else {
        file = std::make_unique<TFileStream>(InputFile, TFileStream::TMode::Read);
        if (!file->IsOpen()) {
            throw ELzrw1Exception("Lzrw1 advise : can open input file : " + InputFile);
        }
        if ((size = file->Size()) < 0) {
            throw ELzrw1Exception("Lzrw1 advise : can not get the size of : " + InputFile);
        }
        in = file.get();
    }

    // Three chunks guarantee both samples fit: for 0x18000 bytes the offsets are 32768 and 65536,
    // and the second chunk ends exactly at the end of the input.
    if (size < AdviseMinimumSize) {
        CompressMode = TCompressMode::Good;
        if (Visible) {
            Caption = "Lzrw1 recommends GOOD compression :  small file !!";
        }
        return TCompressMode::Good;
    }

    // The stream goes back to where it was, whatever happens.
    const std::int64_t saved = in->Position();
    // Armed only for streams, so every exit, thrown or not, seeks a stream back to its saved
    // position for Compress to read from there; a file is not sought back but closed when its
    // unique_ptr goes.
    struct TRestore {
        TStream* stream;
        std::int64_t position;
        bool active;
        ~TRestore() {
            if (active) {
                stream->Seek(position);
            }
        }
    } restore{in, saved, UseStream};

    const auto coder = GetLzrw1KHCompressor();
    const auto chunk = static_cast<std::int64_t>(Lzrw1KHChunkSize);
    std::uint64_t codedTotal = 0;
    std::uint64_t readTotal = 0;
    // Offsets are rounded down to a chunk boundary: for a size of 100000, 33333 becomes 32768 and
    // 66666 becomes 65536.
    for (const std::int64_t offset : {size / 3 / chunk * chunk, 2 * size / 3 / chunk * chunk}) {
        if (!in->Seek(offset)) {
            throw ELzrw1Exception(UseStream ? initFailure : readFailure);
        }
        std::size_t n = 0;
        while (n < Lzrw1KHChunkSize) {
            const std::size_t got = in->Read(sample.data() + n, Lzrw1KHChunkSize - n);
            if (got == 0) {
                break;
            }
            n += got;
        }
        // Both samples must be whole chunks; the minimum size check above makes this hold for an
        // input that reads as sound.
        if (n < Lzrw1KHChunkSize || in->Failed()) {
            throw ELzrw1Exception(readFailure);
        }
        codedTotal += coder->Compress(sample.data(), n, coded.data());
        readTotal += n;
        if (ProcessMessages) {
            ProcessMessages();
        }
    }
    const std::int64_t percent = Percent(codedTotal, readTotal);
    // Example: with Threshold 50 and 65536 sample bytes, 32768 coded bytes or more choose Good
    // (LZH), fewer choose Fast.
    const bool good =
        static_cast<std::int64_t>(codedTotal) >=
        static_cast<std::int64_t>(Threshold) * static_cast<std::int64_t>(readTotal) / 100;
    if (Visible) {
        Caption = std::string(good ? "Lzrw1 recommends GOOD compression : "
                                   : "Lzrw1 recommends FAST compression : ") +
                  std::to_string(percent) + "%.";
    }
    return good ? TCompressMode::Good : TCompressMode::Fast;
}

// Builds a whole container, header included, in memory; any exception from Compress reaches the
// caller.
std::vector<std::uint8_t> CompressBytes(const std::vector<std::uint8_t>& payload,
                                        TCompressMode mode) {
    TMemoryStream in(payload);
    TMemoryStream out;
    Tlzrw1 codec;
    codec.UseStream = true;
    codec.CompressMode = mode;
    codec.InputStream = &in;
    codec.OutputStream = &out;
    codec.Compress();
    return std::move(out.Bytes());
}

void DecompressBytes(const std::vector<std::uint8_t>& container, std::vector<std::uint8_t>& out) {
    TMemoryStream in(container);
    TMemoryStream decoded;
    Tlzrw1 codec;
    codec.UseStream = true;
    codec.InputStream = &in;
    codec.OutputStream = &decoded;
    // On failure the caller still receives whatever was decoded before the error, and the
    // exception is then rethrown.
    try {
        codec.Decompress();
    } catch (...) {
        out = std::move(decoded.Bytes());
        throw;
    }
    out = std::move(decoded.Bytes());
}
