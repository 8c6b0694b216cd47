// The container class: header, LZRW1/KH block layout, failures and their messages, Advise, file
// mode and the status captions.

#include "compress/Tlzrw1.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "CompressTestSupport.h"
#include "compress/Lzh.h"
#include "compress/Lzrw1kh.h"

namespace {

// Joins the parts in the given order into one byte vector; an empty list gives an empty vector,
// which the header-only containers below rely on.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// The four id bytes that open a Fast container and, below them, a Good one; the expected bytes in
// the first container test begin with LzrwID.
const Bytes LzrwID = {0x57, 0x52, 0x5A, 0x4C};
const Bytes LzhID = {0x21, 0x48, 0x5A, 0x4C};

// Writes the size least significant byte first, as the container header does: 3 gives 03 00 00 00,
// and 70000, which is 0x11170, gives 70 11 01 00.
Bytes Size32(std::uint32_t size) {
    return {static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(size >> 8),
            static_cast<std::uint8_t>(size >> 16), static_cast<std::uint8_t>(size >> 24)};
}

// One LZRW1/KH block with its 16-bit length.
Bytes Block(const Bytes& block) {
    // The length is cut to its low 16 bits, so lengths above 65535 would wrap; the largest block
    // built here, 0x80 plus 32769 bytes, is 32770 bytes and fits.
    return Concat(
        {{static_cast<std::uint8_t>(block.size()), static_cast<std::uint8_t>(block.size() >> 8)},
         block});
}

// The whole container is asserted byte for byte: the id, the size 3, a block length of 4, then
// 0x80 ahead of the three literal bytes, the same shape Block builds for "\x80hello" further down.
TEST(Lzrw1Container, ThreeBytesAreStoredInFastMode) {
    EXPECT_EQ(PackBytes(ToBytes("abc"), TCompressMode::Fast),
              (Bytes{0x57, 0x52, 0x5A, 0x4C, 0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x80, 0x61, 0x62,
                     0x63}));
}

// Twenty bytes of 0x41, stated as size byte 0x14, come out as a single 7-byte block instead of a
// 21-byte stored one.
TEST(Lzrw1Container, TwentyEqualBytesAreOneRunItem) {
    EXPECT_EQ(PackBytes(Bytes(20, 0x41), TCompressMode::Fast),
              (Bytes{0x57, 0x52, 0x5A, 0x4C, 0x14, 0x00, 0x00, 0x00, 0x07, 0x00, 0x40, 0x80, 0x00,
                     0x00, 0x00, 0x04, 0x41}));
}

// Exactly one chunk of 32768 bytes: the encoder still closes with an empty block, whose three
// bytes are length 1 and 0x80, the same block an empty input gets.
TEST(Lzrw1Container, AWholeChunkIsFollowedByAnEmptyOne) {
    const Bytes payload = TextBytes(32768, 1);
    const Bytes packed = PackBytes(payload, TCompressMode::Fast);
    // Eleven bytes is the 8-byte header plus the 3-byte empty block, the least needed before the
    // tail can be read.
    ASSERT_GE(packed.size(), 11U);
    EXPECT_EQ(Bytes(packed.end() - 3, packed.end()), (Bytes{0x01, 0x00, 0x80}));
    EXPECT_EQ(UnpackBytes(packed), payload);
    // The first block is the whole chunk.
    const std::size_t first = packed[8] | (packed[9] << 8);
    // Header, the first block's length field and data, and the empty block add up to the whole
    // container, so exactly two blocks were written.
    EXPECT_EQ(packed.size(), 8 + 2 + first + 3);
}

// Good mode writes only the 8-byte header for empty input, while Fast mode adds one empty block;
// both decode to nothing.
TEST(Lzrw1Container, AnEmptyInputHasAHeaderOnly) {
    EXPECT_EQ(PackBytes({}, TCompressMode::Good), Concat({LzhID, Size32(0)}));
    EXPECT_EQ(PackBytes({}, TCompressMode::Fast), Concat({LzrwID, Size32(0), Block({0x80})}));
    EXPECT_EQ(UnpackBytes(Concat({LzhID, Size32(0)})), Bytes{});
    EXPECT_EQ(UnpackBytes(Concat({LzrwID, Size32(0), Block({0x80})})), Bytes{});
}

// The same codec object is reused for both directions with only the streams swapped, so its other
// settings carry over from Compress to Decompress.
TEST(Lzrw1Container, CompressReturnsTheBytesWrittenAndDecompressTheBytesProduced) {
    const Bytes payload = TextBytes(100000, 2);
    for (const TCompressMode mode : {TCompressMode::Good, TCompressMode::Fast}) {
        TMemoryStream in(payload);
        TMemoryStream out;
        Tlzrw1 codec;
        codec.UseStream = true;
        codec.CompressMode = mode;
        codec.InputStream = &in;
        codec.OutputStream = &out;
        // Compress returns the number of bytes it wrote, which must equal the output stream's
        // size.
        const std::int32_t written = codec.Compress();
        EXPECT_EQ(written, out.Size());

        TMemoryStream coded(out.Bytes());
        TMemoryStream back;
        codec.InputStream = &coded;
        codec.OutputStream = &back;
        EXPECT_EQ(codec.Decompress(), static_cast<std::int32_t>(payload.size()));
        EXPECT_EQ(back.Bytes(), payload);
    }
}

// The input is left at position 2, so only "hello" is coded, yet the header states 7, the size of
// the whole stream.
TEST(Lzrw1Container, CompressReadsFromThePositionButWritesTheWholeSize) {
    TMemoryStream in(ToBytes("xxhello"));
    in.Seek(2);
    TMemoryStream out;
    Tlzrw1 codec;
    codec.UseStream = true;
    codec.CompressMode = TCompressMode::Fast;
    codec.InputStream = &in;
    codec.OutputStream = &out;
    codec.Compress();
    EXPECT_EQ(out.Bytes(), Concat({LzrwID, Size32(7), Block(ToBytes("\x80hello"))}));
    // The stated size is then wrong.
    EXPECT_EQ(UnpackFailure(out.Bytes()),
              "Lzrw1 (decompression LZRW1/KH) : Original and compressed sizes do not match !");
}

// The id is checked before any output: nothing reaches out even though the rest of the container
// is a valid stored block.
TEST(Lzrw1Container, ABadIdIsRejectedBeforeAnythingIsWritten) {
    const Bytes container = Concat({ToBytes("WRZM"), Size32(3),
                                    Block(ToBytes("\x80"
                                                  "abc"))});
    TMemoryStream in(container);
    TMemoryStream out;
    Tlzrw1 codec;
    codec.UseStream = true;
    codec.InputStream = &in;
    codec.OutputStream = &out;
    try {
        codec.Decompress();
        FAIL() << "no exception";
    } catch (const ELzrw1Exception& e) {
        EXPECT_STREQ(e.what(), "Lzrw1 decompression : input stream contains no valid header !");
    }
    EXPECT_EQ(out.Size(), 0);
}

// Byte 4 is the low byte of the size; 70000 has 0x70 there, so 0x71 claims 70001.
TEST(Lzrw1Container, ASizeMismatchWritesAllDataThenRaises) {
    Bytes container = PackBytes(TextBytes(70000, 3), TCompressMode::Fast);
    container[4] = 0x71;  // claims 70001 bytes
    Bytes written;
    // All 70000 decoded bytes are written before the exception, so the size check comes only after
    // the last block.
    EXPECT_THROW(UnpackBytes(container, &written), ELzrw1Exception);
    EXPECT_EQ(written, TextBytes(70000, 3));
    EXPECT_EQ(UnpackFailure(container),
              "Lzrw1 (decompression LZRW1/KH) : Original and compressed sizes do not match !");
}

// One refused container: a name reported on failure, its bytes, and the exact what() text
// expected.
struct TMalformed {
    const char* name;
    Bytes container;
    std::string message;
};

// The LZH and LZRW1/KH cases are cut or altered from real 5000-byte containers, so only the one
// fault under test differs from valid data.
std::vector<TMalformed> MalformedContainers() {
    const Bytes lzh = PackBytes(TextBytes(5000, 4), TCompressMode::Good);
    const Bytes lzrw = PackBytes(TextBytes(5000, 4), TCompressMode::Fast);
    const std::string readError = "Lzrw1 : Error reading from input stream !";
    const std::string badHeader = "Lzrw1 decompression : input stream contains no valid header !";
    const std::string khSizes =
        "Lzrw1 (decompression LZRW1/KH) : Original and compressed sizes do not match !";
    const std::string lzhSizes =
        "Lzrw1 (LZH decompression) : Original and compressed sizes do not match !";
    const std::string tooLong =
        "Lzrw1 (decompression LZRW1/KH) : Damaged block, it holds more than 32768 bytes !";
    const std::string beforeStart =
        "Lzrw1 (decompression LZRW1/KH) : Damaged block, a copy reaches before the start of its "
        "chunk !";
    const std::string cutOff =
        "Lzrw1 (decompression LZRW1/KH) : Damaged block, its last item is cut off !";

    // 5000 is 0x1388, so byte 4 holds 0x88, and adding or taking one changes no other size byte.
    Bytes lzhLonger = lzh;
    lzhLonger[4] += 1;
    Bytes lzhShorter = lzh;
    lzhShorter[4] -= 1;
    // Nine runs of 4095 bytes: 36855 bytes from one block.
    Bytes nineRuns = {0x40, 0xFF, 0x80};
    // 36855 is past the 32768 bytes a block may decode to, so the too-long message is expected
    // rather than a size mismatch.
    for (int i = 0; i < 9; i++) {
        nineRuns.insert(nineRuns.end(), {0x00, 0x0F, 0xEF, 0x55});
    }
    // A copy in the 17th item, whose control word is missing.
    Bytes noSecondControl = {0x40, 0x00, 0x00};
    noSecondControl.insert(noSecondControl.end(), 16, 'x');
    noSecondControl.push_back(0x80);

    // Inputs ending inside the id, the size or a block give the read error, and a complete but
    // wrong id gives the header error; LZH data cut short or missing surfaces as a size mismatch
    // instead, while LZRW1/KH coded data one byte short is a read error.
    return {
        {"empty input", {}, readError},
        {"short id", {0x21, 0x48, 0x5A}, readError},
        {"bad id", Concat({ToBytes("LZH!"), Size32(0)}), badHeader},
        {"id without size", Concat({LzrwID, {0x03, 0x00}}), readError},
        {"no block length", Concat({LzrwID, Size32(3)}), readError},
        {"half a block length", Concat({LzrwID, Size32(3), {0x04}}), readError},
        {"truncated block", Concat({LzrwID, Size32(3), {0x04, 0x00, 0x80, 0x61}}), readError},
        {"truncated coded data", Bytes(lzrw.begin(), lzrw.end() - 1), readError},
        {"stored block of 32769 bytes",
         Concat({LzrwID, Size32(32769), Block(Concat({{0x80}, Bytes(32769, 'a')}))}), tooLong},
        {"coded block of 36855 bytes", Concat({LzrwID, Size32(36855), Block(nineRuns)}), tooLong},
        {"copy before the chunk",
         Concat({LzrwID, Size32(3), Block({0x40, 0x80, 0x00, 0x00, 0x50})}), beforeStart},
        {"copy cut off", Concat({LzrwID, Size32(3), Block({0x40, 0x80, 0x00, 0x00})}), cutOff},
        {"run cut off", Concat({LzrwID, Size32(20), Block({0x40, 0x80, 0x00, 0x00, 0x00, 0x04})}),
         cutOff},
        {"control word cut off", Concat({LzrwID, Size32(17), Block(noSecondControl)}), cutOff},
        {"LZRW1/KH size too large",
         Concat({LzrwID, Size32(4),
                 Block(ToBytes("\x80"
                               "abc"))}),
         khSizes},
        {"LZRW1/KH size too small",
         Concat({LzrwID, Size32(2),
                 Block(ToBytes("\x80"
                               "abc"))}),
         khSizes},
        {"LZH size too large", lzhLonger, lzhSizes},
        {"LZH size too small", lzhShorter, lzhSizes},
        {"LZH data cut short", Bytes(lzh.begin(), lzh.begin() + 100), lzhSizes},
        {"LZH without data", Concat({LzhID, Size32(1000)}), lzhSizes},
    };
}

// UnpackFailure yields the thrown message, and the case name tags any mismatch.
TEST(Lzrw1Container, MalformedContainersAreRefusedWithTheirMessage) {
    for (const TMalformed& c : MalformedContainers()) {
        EXPECT_EQ(UnpackFailure(c.container), c.message) << c.name;
    }
}

// The header claims 0xFFFFFFFF bytes but only 12 zero bytes follow; decoding must stop with the
// input, keeping the partial output under 100000 bytes and the time under two seconds.
TEST(Lzrw1Container, ATinyLzhContainerClaimingFourGigabytesEndsFast) {
    const auto start = std::chrono::steady_clock::now();
    Bytes partial;
    const Bytes container = Concat({LzhID, Size32(0xFFFFFFFF), Bytes(12, 0x00)});
    try {
        UnpackBytes(container, &partial);
        FAIL() << "no exception";
    } catch (const ELzrw1Exception& e) {
        EXPECT_STREQ(e.what(),
                     "Lzrw1 (LZH decompression) : Original and compressed sizes do not match !");
    }
    EXPECT_LT(partial.size(), 100000U);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

    // Zero bits decode to characters; the output stays in proportion to the input.
    const Bytes zeros = Concat({LzhID, Size32(0xFFFFFFFF), Bytes(10000, 0x00)});
    // 10000 zero bytes are 80000 bits; the bound of 10000 * 8 * 60 allows at most 60 output bytes
    // per input bit.
    EXPECT_THROW(UnpackBytes(zeros, &partial), ELzrw1Exception);
    EXPECT_LT(partial.size(), 10000U * 8 * 60);
}

// Only three bytes decode against a claimed 0xFFFFFFFF, and the result is the ordinary size
// message rather than a failure to allocate.
TEST(Lzrw1Container, ALzrwContainerClaimingFourGigabytesAllocatesNothingUpFront) {
    EXPECT_EQ(UnpackFailure(Concat({LzrwID, Size32(0xFFFFFFFF),
                                    Block(ToBytes("\x80"
                                                  "abc"))})),
              "Lzrw1 (decompression LZRW1/KH) : Original and compressed sizes do not match !");
}

// A memory stream that records where it was positioned.
class TRecordingStream : public TMemoryStream {
  public:
    using TMemoryStream::TMemoryStream;
    // Logs each position the codec asks for before seeking; seeks made through TMemoryStream::Seek
    // directly bypass the log.
    bool Seek(std::int64_t position) override {
        seeks.push_back(position);
        return TMemoryStream::Seek(position);
    }
    std::vector<std::int64_t> seeks;
};

// 98303 is one byte short of three 32768-byte chunks, so Advise answers Good without reading,
// overwrites the Fast mode set before, and with Visible set gives the small file caption.
TEST(Lzrw1Advise, BelowThreeChunksAnswersGoodWithoutSampling) {
    TRecordingStream in(RandomBytes(98303, 5));
    Tlzrw1 codec;
    codec.UseStream = true;
    codec.Visible = true;
    codec.CompressMode = TCompressMode::Fast;
    codec.InputStream = &in;
    EXPECT_EQ(codec.Advise(), TCompressMode::Good);
    EXPECT_EQ(codec.CompressMode, TCompressMode::Good);
    EXPECT_EQ(codec.Caption, "Lzrw1 recommends GOOD compression :  small file !!");
    EXPECT_TRUE(in.seeks.empty());
}

// 98304 is exactly three chunks. The start position 123 is set through the base class so it is not
// logged; Advise seeks to 32768 and 65536, then back to 123, and leaves the position there.
TEST(Lzrw1Advise, FromThreeChunksSamplesAtAThirdAndTwoThirds) {
    TRecordingStream in(Bytes(98304, 0x20));
    in.TMemoryStream::Seek(123);
    Tlzrw1 codec;
    codec.UseStream = true;
    codec.Visible = true;
    codec.InputStream = &in;
    EXPECT_EQ(codec.Advise(), TCompressMode::Fast);
    EXPECT_EQ(in.seeks, (std::vector<std::int64_t>{32768, 65536, 123}));
    EXPECT_EQ(in.Position(), 123);
    // Each chunk codes to a few dozen bytes: under 1 %.
    EXPECT_EQ(codec.Caption, "Lzrw1 recommends FAST compression : 0%.");

    // Offsets are rounded down to whole chunks: size 200000 samples 65536 and 131072.
    TRecordingStream big(Bytes(200000, 0x20));
    // The second stream starts at 0, so the last logged seek, the restore, is 0.
    codec.InputStream = &big;
    codec.Advise();
    EXPECT_EQ(big.seeks, (std::vector<std::int64_t>{65536, 131072, 0}));
}

// Random bytes do not shrink, so the samples code to 100% of their size and the default threshold
// picks Good.
TEST(Lzrw1Advise, TheThresholdDecides) {
    TMemoryStream random(RandomBytes(200000, 6));
    Tlzrw1 codec;
    codec.UseStream = true;
    codec.Visible = true;
    codec.InputStream = &random;
    EXPECT_EQ(codec.Advise(), TCompressMode::Good);
    EXPECT_EQ(codec.Caption, "Lzrw1 recommends GOOD compression : 100%.");

    // Text of 200000 bytes: the samples are the chunks at 65536 and 131072.
    TMemoryStream text(TextBytes(200000, 7));
    // Recomputes the Advise figure by coding the same two 32768-byte chunks directly.
    TLzrw1KHCompressor coder;
    Bytes coded(32768 + 16);
    std::size_t both = 0;
    for (const std::size_t offset : {65536U, 131072U}) {
        Bytes sample(text.Bytes().begin() + offset, text.Bytes().begin() + offset + 32768);
        // The sample buffer gets 16 bytes beyond the 32768 that are coded, the same margin the
        // output buffer has.
        sample.resize(32768 + 16);
        both += coder.Compress(sample.data(), 32768, coded.data());
    }
    // Integer division: the two coded sizes summed, times 100, over the 65536 sample bytes; for
    // instance 30000 coded bytes give 45.
    const auto percent = static_cast<std::int32_t>(both * 100 / 65536);
    // Keeps the percent clear of both ends so that setting Threshold around it is meaningful.
    ASSERT_GT(percent, 20);
    ASSERT_LT(percent, 90);
    codec.InputStream = &text;
    // With Threshold one above the percent the answer is Fast, and with Threshold equal to it
    // Good, so Fast needs the percent strictly below the threshold.
    codec.Threshold = percent + 1;
    EXPECT_EQ(codec.Advise(), TCompressMode::Fast);
    EXPECT_EQ(codec.Caption,
              "Lzrw1 recommends FAST compression : " + std::to_string(percent) + "%.");
    codec.Threshold = percent;
    EXPECT_EQ(codec.Advise(), TCompressMode::Good);
    EXPECT_EQ(codec.Caption,
              "Lzrw1 recommends GOOD compression : " + std::to_string(percent) + "%.");
}

// 200000 zero bytes are more than three chunks and code to almost nothing, so Auto picks Fast and
// the container starts with LzrwID.
TEST(Lzrw1Advise, AutoModeCompressesWithTheAdvice) {
    const Bytes zeros(200000, 0);
    TMemoryStream in(zeros);
    TMemoryStream out;
    Tlzrw1 codec;
    codec.UseStream = true;
    codec.CompressMode = TCompressMode::Auto;
    codec.InputStream = &in;
    codec.OutputStream = &out;
    codec.Compress();
    EXPECT_EQ(Bytes(out.Bytes().begin(), out.Bytes().begin() + 4), LzrwID);
    EXPECT_EQ(UnpackBytes(out.Bytes()), zeros);

    // Five bytes are below three chunks, so the advice, and with it the container id, is Good.
    TMemoryStream small(ToBytes("small"));
    TMemoryStream smallOut;
    codec.InputStream = &small;
    codec.OutputStream = &smallOut;
    codec.Compress();
    EXPECT_EQ(Bytes(smallOut.Bytes().begin(), smallOut.Bytes().begin() + 4), LzhID);
}

// CompressMode is left at its default here, which the progress caption below shows to be LZH.
TEST(Lzrw1Captions, StreamModeCaptions) {
    const Bytes payload = TextBytes(100000, 8);
    TMemoryStream in(payload);
    TMemoryStream out;
    Tlzrw1 codec;
    codec.UseStream = true;
    codec.InputStream = &in;
    codec.OutputStream = &out;
    // Counts every ProcessMessages call and copies the caption at each.
    int calls = 0;
    std::vector<std::string> captions;
    codec.ProcessMessages = [&] {
        calls++;
        captions.push_back(codec.Caption);
    };
    codec.Compress();
    // Without Visible the hook still runs for each buffer, but Caption stays empty.
    EXPECT_EQ(codec.Caption, "") << "invisible: no captions";
    EXPECT_GT(calls, 3);

    codec.Visible = true;
    // The first run consumed the input and filled the output, so both are reset before running
    // again.
    in.Seek(0);
    out.Clear();
    captions.clear();
    const std::int32_t written = codec.Compress();
    // The percent is written * 100 / 100000 in integer arithmetic, widened to 64 bits by 100LL.
    EXPECT_EQ(codec.Caption, "Lzrw1 : inputstream successfully compressed at " +
                                 std::to_string(written * 100LL / 100000) + "%");
    // The progress caption is set after each buffer, before pending messages are processed.
    ASSERT_FALSE(captions.empty());
    EXPECT_EQ(captions.back().rfind("(LZH) Bytes in : 100000 Bytes out : ", 0), 0U)
        << captions.back();

    codec.CompressMode = TCompressMode::Fast;
    in.Seek(0);
    out.Clear();
    codec.Compress();
    // In Fast mode the last progress caption gives the exact output size.
    EXPECT_EQ(captions.back(),
              "(LZRW1/KH) Bytes in : 100000 Bytes out : " + std::to_string(out.Size()));

    TMemoryStream coded(out.Bytes());
    TMemoryStream back;
    codec.InputStream = &coded;
    codec.OutputStream = &back;
    codec.Decompress();
    // Decompression reports the decoded size against the coded size: 100000 * 100 / coded size.
    EXPECT_EQ(codec.Caption, "LZrw1 : inputstream successfully decompressed at " +
                                 std::to_string(100000 * 100LL / coded.Size()) + "%");
}

// Makes a fresh folder under the system temporary directory for each instance and removes it with
// all its content when destroyed.
class TempDir {
  public:
    TempDir() {
        // The counter keeps two TempDirs in one run apart, and the process id keeps separate runs
        // apart.
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("velmar-compress-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // The error_code overload is used so removal failures are ignored and the destructor does
        // not throw.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // Joins a name under the folder and returns it as a string, usable where the codec takes a
    // file name.
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

// Writes the bytes in binary mode, so no line end is translated; open or write failures go
// unchecked.
void WriteFileBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// UseStream is left unset, so InputFile and OutputFile are used; the file written must match the
// stream packing byte for byte.
TEST(Lzrw1FileMode, CompressesAndRestoresFiles) {
    TempDir dir;
    const Bytes payload = TextBytes(150000, 9);
    WriteFileBytes(dir / "plain.txt", payload);
    for (const TCompressMode mode : {TCompressMode::Good, TCompressMode::Fast}) {
        Tlzrw1 codec;
        codec.Visible = true;
        codec.CompressMode = mode;
        codec.InputFile = dir / "plain.txt";
        codec.OutputFile = dir / "packed.lzr";
        const std::int32_t written = codec.Compress();
        EXPECT_EQ(written,
                  static_cast<std::int32_t>(std::filesystem::file_size(dir / "packed.lzr")));
        EXPECT_EQ(ReadFileBytes(dir / "packed.lzr"), PackBytes(payload, mode));
        // File mode captions start with the input file's path; the percent divides by the original
        // 150000 bytes when compressing and by written when decompressing.
        EXPECT_EQ(codec.Caption, dir / "plain.txt" + " : Lzrw1 : successfully compressed at " +
                                     std::to_string(written * 100LL / 150000) + "%");

        codec.InputFile = dir / "packed.lzr";
        codec.OutputFile = dir / "back.txt";
        EXPECT_EQ(codec.Decompress(), 150000);
        EXPECT_EQ(ReadFileBytes(dir / "back.txt"), payload);
        EXPECT_EQ(codec.Caption, dir / "packed.lzr" + " : Lzrw1 : successfully decompressed at " +
                                     std::to_string(150000 * 100LL / written) + "%");
    }
}

// Runs the action and returns the what() text of any std::exception it throws, or an empty string
// if nothing was thrown.
std::string Failure(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// The folder is new, so missing.txt does not exist; Compress and Decompress share one message,
// while Advise has its own.
TEST(Lzrw1FileMode, FileFailuresNameTheFile) {
    TempDir dir;
    Tlzrw1 codec;
    codec.InputFile = dir / "missing.txt";
    codec.OutputFile = dir / "out.lzr";
    EXPECT_EQ(Failure([&] { codec.Compress(); }),
              "Lzrw1 (de)compression : Failed to open input file : " + dir / "missing.txt");
    EXPECT_EQ(Failure([&] { codec.Decompress(); }),
              "Lzrw1 (de)compression : Failed to open input file : " + dir / "missing.txt");
    EXPECT_EQ(Failure([&] { codec.Advise(); }),
              "Lzrw1 advise : can open input file : " + dir / "missing.txt");

    WriteFileBytes(dir / "in.txt", ToBytes("some text"));
    codec.InputFile = dir / "in.txt";
    // The folder named in the output path does not exist, so the output file cannot be opened.
    codec.OutputFile = dir / "no-such-folder/out.lzr";
    EXPECT_EQ(
        Failure([&] { codec.Compress(); }),
        "Lzrw1 (de)compression : Failed to open output file : " + dir / "no-such-folder/out.lzr");

    // "some text" carries no valid id; in file mode the message names the file instead of the
    // stream.
    codec.OutputFile = dir / "out.txt";
    EXPECT_EQ(Failure([&] { codec.Decompress(); }),
              dir / "in.txt" + " : Lzrw1 decompression : this file has no valid header !");
    // Two bytes end before a full id, which is a read error naming the file, not a header error.
    WriteFileBytes(dir / "short.lzr", {0x21, 0x48});
    codec.InputFile = dir / "short.lzr";
    EXPECT_EQ(Failure([&] { codec.Decompress(); }),
              "Lzrw1 : Error reading from input file : " + dir / "short.lzr");
}

// UseStream is set but InputStream stays null, so Compress and Advise fail on the input; then the
// output is nulled for Decompress.
TEST(Lzrw1StreamMode, MissingStreamsCannotBeInitialized) {
    Tlzrw1 codec;
    codec.UseStream = true;
    TMemoryStream stream;
    codec.OutputStream = &stream;
    EXPECT_EQ(Failure([&] { codec.Compress(); }),
              "Lzrw1 (de)compression : Failed to initialize input stream !");
    EXPECT_EQ(Failure([&] { codec.Advise(); }),
              "Lzrw1 edvise : can not initialize the input stream!");
    codec.InputStream = &stream;
    codec.OutputStream = nullptr;
    EXPECT_EQ(Failure([&] { codec.Decompress(); }),
              "Lzrw1 (de)compression : Failed to initialize output stream !");
}

// A stream whose writes fail after a number of bytes.
class TFullStream : public TMemoryStream {
  public:
    // Accepts room bytes in total over all writes; any write past that stores only what is left
    // and returns the shorter count.
    explicit TFullStream(std::size_t room) : room_(room) {}
    std::size_t Write(const void* buffer, std::size_t count) override {
        const std::size_t n = std::min(count, room_);
        room_ -= n;
        return TMemoryStream::Write(buffer, n);
    }

  private:
    std::size_t room_;
};

// 100000 bytes of text code to more than 1000 bytes in either mode, so a short write must happen,
// and it is reported as a write error.
TEST(Lzrw1StreamMode, AShortWriteIsAWriteError) {
    for (const TCompressMode mode : {TCompressMode::Good, TCompressMode::Fast}) {
        TMemoryStream in(TextBytes(100000, 10));
        TFullStream out(1000);
        Tlzrw1 codec;
        codec.UseStream = true;
        codec.CompressMode = mode;
        codec.InputStream = &in;
        codec.OutputStream = &out;
        EXPECT_EQ(Failure([&] { codec.Compress(); }), "Lzrw1 : Error writing to output stream !");
    }
}

}  // namespace
