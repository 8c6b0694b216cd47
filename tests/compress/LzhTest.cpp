// The LZH codec: its bits are those of the 1988 LZHUF (checked by hand, against files written by
// another implementation, and against a plain rendering of the original), and codes longer than
// 16 bits survive.

#include "compress/Lzh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "ClassicLzhuf.h"
#include "CompressTestSupport.h"

namespace {

// The codec over memory, without the container.
class TMemoryLzhIO : public TLzhIO {
  public:
    explicit TMemoryLzhIO(Bytes input) : input_(std::move(input)) {}
    std::size_t ReadBlock(std::uint8_t* buffer, std::size_t count) override {
        const std::size_t n = std::min(count, input_.size() - pos_);
        if (n > 0) {
            std::memcpy(buffer, input_.data() + pos_, n);
        }
        pos_ += n;
        return n;
    }
    void WriteBlock(const std::uint8_t* buffer, std::size_t count) override {
        output.insert(output.end(), buffer, buffer + count);
    }
    Bytes output;

  private:
    Bytes input_;
    std::size_t pos_ = 0;
};

Bytes LzhBits(const Bytes& input, TLzhStats* stats = nullptr) {
    TMemoryLzhIO io(input);
    LzhEncode(io, stats);
    return io.output;
}

Bytes LzhText(const Bytes& bits, std::uint64_t size) {
    TMemoryLzhIO io(bits);
    EXPECT_EQ(LzhDecode(io, size), size);
    return io.output;
}

TEST(Lzh, OneZeroByteIsTheNineBitCodeOfLeafZero) {
    // In the starting tree leaf 0 sits under nodes 314, 471, 549, 588, 608, 618, 623 and 625; the
    // node parities from the root down are 1 1 0 0 0 1 1 0 0: 1100 0110 0(000 0000).
    EXPECT_EQ(LzhBits({0x00}), (Bytes{0xC6, 0x00}));
    EXPECT_EQ(PackBytes({0x00}, TCompressMode::Good),
              (Bytes{0x21, 0x48, 0x5A, 0x4C, 0x01, 0x00, 0x00, 0x00, 0xC6, 0x00}));
}

TEST(Lzh, ThreeSpacesAreAMatchAgainstTheSpacesOfTheRing) {
    // Character 256 (length 3) has the 8-bit code 1000 1100 in the starting tree (leaf 256 under
    // nodes 442, 535, 581, 604, 616, 622, 625); position 0 is 000 and six zero bits.
    EXPECT_EQ(LzhBits(ToBytes("   ")), (Bytes{0x8C, 0x00, 0x00}));
    EXPECT_EQ(LzhText({0x8C, 0x00, 0x00}, 3), ToBytes("   "));
}

TEST(Lzh, AnEmptyInputHasNoBits) {
    EXPECT_EQ(LzhBits({}), Bytes{});
    EXPECT_EQ(LzhText({}, 0), Bytes{});
}

// Files written by another implementation: decompressed and compressed again they come back
// byte for byte.
TEST(Lzh, SampleFilesCompressAgainToTheSameBytes) {
    const struct {
        const char* file;
        TCompressMode mode;
        const char* magic;
    } samples[] = {{"Hoops.vks", TCompressMode::Good, "VKSchedule\r"},
                   {"Events.vks", TCompressMode::Good, "VKSchedule\r"},
                   {"Hoops.vkn", TCompressMode::Good, "VKNames\r"},
                   {"Calls.vks", TCompressMode::Fast, "VKSchedule\r"}};
    for (const auto& sample : samples) {
        const Bytes file = ReadFileBytes(Fixture(sample.file));
        ASSERT_GT(file.size(), 8U) << sample.file;
        const Bytes payload = UnpackBytes(file);
        const std::string magic = sample.magic;
        ASSERT_GE(payload.size(), magic.size());
        EXPECT_EQ(std::string(payload.begin(), payload.begin() + magic.size()), magic)
            << sample.file;
        EXPECT_EQ(PackBytes(payload, sample.mode), file) << sample.file;
    }
}

// Inputs that reach every part of the coder: ring wrap-around, buffer refills, the halving of the
// counts (after 32768 characters), long matches, ties, and inputs shorter than the look-ahead.
std::vector<Bytes> ClassicCases() {
    std::vector<Bytes> cases = {{},
                                {0x20},
                                ToBytes("a"),
                                ToBytes("ab"),
                                ToBytes("   "),
                                Bytes(59, 'x'),
                                Bytes(60, ' '),
                                Bytes(61, 0),
                                TextBytes(4095, 1),
                                TextBytes(4096, 2),
                                TextBytes(4097, 3),
                                RandomBytes(5000, 4),
                                RunBytes(70000, 5),
                                TextBytes(300000, 6),
                                RandomBytes(100000, 7)};
    // Few distinct bytes: many equal strings, so many ties and full-length matches.
    std::mt19937 rng(8);
    Bytes few(200000);
    for (auto& b : few) {
        b = static_cast<std::uint8_t>("ab \r"[rng() % 4]);
    }
    cases.push_back(few);
    // Records of 20 bytes, as in a schedule file.
    Bytes records;
    for (int i = 0; i < 20000; i++) {
        const std::int32_t fields[3] = {1 + i % 30, 1 + (i * 7) % 30, 0x40001000};
        const double date = 40000 + i / 5 + 0.8125;
        records.insert(records.end(), reinterpret_cast<const std::uint8_t*>(fields),
                       reinterpret_cast<const std::uint8_t*>(fields) + sizeof fields);
        records.insert(records.end(), reinterpret_cast<const std::uint8_t*>(&date),
                       reinterpret_cast<const std::uint8_t*>(&date) + sizeof date);
    }
    cases.push_back(records);
    return cases;
}

TEST(Lzh, TheBitsAreThoseOfTheOriginalProgram) {
    for (const Bytes& input : ClassicCases()) {
        TLzhStats stats;
        const Bytes ours = LzhBits(input, &stats);
        ASSERT_LE(stats.LongestCode, 16) << "the original cannot code this input";
        classic::Lzhuf original;
        EXPECT_EQ(ours, original.Encode(input)) << "input of " << input.size() << " bytes";
        classic::Lzhuf decoder;
        EXPECT_EQ(decoder.Decode(ours, input.size()), input) << input.size();
        EXPECT_EQ(LzhText(ours, input.size()), input) << input.size();
    }
}

// A text whose parse is: the 256 byte values once, then only copies, of lengths 3 to 11 in
// proportions that grow by 1.65 from each length to the next, with one fresh literal after every
// 1000 copies. Every copy is taken from the last 4000 bytes and chosen so that neither it nor a
// literal can run on into what follows. Such counts make the adaptive tree as deep as it gets:
// the rarely used characters sit more than 16 levels down.
Bytes DeepTreeText() {
    constexpr std::size_t items = 70000;
    constexpr int lengths = 9;
    constexpr double ratio = 1.65;
    constexpr std::size_t literalEvery = 1000;
    std::mt19937 rng(12345);
    Bytes t(256);
    for (int i = 0; i < 256; i++) {
        t[i] = static_cast<std::uint8_t>(i);
    }
    for (int i = 255; i > 0; i--) {
        std::swap(t[i], t[rng() % (i + 1)]);
    }
    std::vector<double> share(lengths);
    double weight = 1;
    double total = 0;
    for (double& s : share) {
        s = weight;
        total += weight;
        weight *= ratio;
    }
    std::vector<double> owed(lengths, 0.0);
    std::size_t lastCopy = 0;
    std::size_t lastCopyLength = 0;
    std::size_t literalAt = 0;
    bool afterLiteral = false;
    int literals = 0;
    // Would an earlier occurrence of the copy at p (within reach) run on into next?
    const auto runsOn = [&](std::size_t p, std::size_t length, std::uint8_t next) {
        for (std::size_t q = p >= 4095 ? p - 4095 : 0; q < p; q++) {
            if (t[q + length] == next && std::equal(&t[q], &t[q] + length, &t[p])) {
                return true;
            }
        }
        return false;
    };
    const auto tripleSeen = [&](std::size_t p, std::uint8_t a, std::uint8_t b, std::uint8_t c) {
        for (std::size_t q = p >= 4095 ? p - 4095 : 0; q < p; q++) {
            if (t[q] == a && t[q + 1] == b && t[q + 2] == c) {
                return true;
            }
        }
        return false;
    };
    for (std::size_t k = 0; k < items; k++) {
        if (k % literalEvery == literalEvery - 1) {
            auto b = static_cast<std::uint8_t>(literals++ * 37 % 256);
            while (lastCopyLength != 0 && runsOn(lastCopy, lastCopyLength, b)) {
                b++;
            }
            literalAt = t.size();
            t.push_back(b);
            afterLiteral = true;
            lastCopyLength = 0;
            continue;
        }
        int pick = 0;
        for (int i = 0; i < lengths; i++) {
            owed[i] += share[i] / total;
            if (owed[i] > owed[pick]) {
                pick = i;
            }
        }
        owed[pick] -= 1;
        const std::size_t length = 3 + static_cast<std::size_t>(pick);
        for (;;) {
            const std::size_t n = t.size();
            const std::size_t reach = std::min<std::size_t>(n, 4000);
            const std::size_t from = n - reach + rng() % (reach - length);
            if (lastCopyLength != 0 && runsOn(lastCopy, lastCopyLength, t[from])) {
                continue;
            }
            if (afterLiteral && tripleSeen(literalAt, t[literalAt], t[from], t[from + 1])) {
                continue;
            }
            for (std::size_t i = 0; i < length; i++) {
                t.push_back(t[from + i]);
            }
            lastCopy = n;
            lastCopyLength = length;
            afterLiteral = false;
            break;
        }
    }
    return t;
}

TEST(Lzh, CodesLongerThanSixteenBitsRoundTrip) {
    const Bytes text = DeepTreeText();
    TLzhStats stats;
    const Bytes bits = LzhBits(text, &stats);
    EXPECT_GT(stats.LongestCode, 16);
    EXPECT_EQ(LzhText(bits, text.size()), text);
    EXPECT_EQ(UnpackBytes(PackBytes(text, TCompressMode::Good)), text);
}

TEST(Lzh, DecodingStopsOnceTheStatedSizeIsReached) {
    const Bytes text = TextBytes(10000, 9);
    const Bytes bits = LzhBits(text);
    TMemoryLzhIO io(bits);
    // The character that reaches 5000 is written whole: a match may run a little past.
    const std::uint64_t produced = LzhDecode(io, 5000);
    EXPECT_GE(produced, 5000U);
    EXPECT_LT(produced, 5000U + 60);
    EXPECT_EQ(io.output, Bytes(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(produced)));
}

}  // namespace
