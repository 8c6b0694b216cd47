// Both codecs give back what they were given, over sizes around every boundary of the formats
// and over contents that code very differently.

#include <gtest/gtest.h>

#include "CompressTestSupport.h"

namespace {

struct TContent {
    const char* name;
    Bytes (*make)(std::size_t, std::uint32_t);
};

const TContent Contents[] = {{"random", RandomBytes}, {"text", TextBytes}, {"runs", RunBytes}};

// Empty, shorter than a hash or a match, the look-ahead of 60, the ring of 4096, the chunk of
// 32768 (and so the LZH buffers), and a few megabytes.
const std::size_t Sizes[] = {0,    1,    2,     3,     59,    60,    61,
                             4095, 4096, 32767, 32768, 32769, 98304, 3 * 1024 * 1024 + 17};

TEST(RoundTrip, EverySizeAndContentComesBackFromBothCodecs) {
    for (const TCompressMode mode : {TCompressMode::Good, TCompressMode::Fast}) {
        for (const TContent& content : Contents) {
            for (const std::size_t size : Sizes) {
                const Bytes payload = content.make(size, static_cast<std::uint32_t>(size));
                const Bytes packed = PackBytes(payload, mode);
                const char* codec = mode == TCompressMode::Good ? "LZH" : "LZRW1/KH";
                ASSERT_EQ(UnpackBytes(packed), payload)
                    << codec << " " << content.name << " " << size;
                // Neither codec grows its input by much: LZRW1/KH by 3 bytes a chunk at most.
                if (mode == TCompressMode::Fast) {
                    EXPECT_LE(packed.size(), 8 + payload.size() + 3 * (payload.size() / 32768 + 1));
                }
            }
        }
    }
}

TEST(RoundTrip, LongRunsAndRepeatsCompressWell) {
    const Bytes zeros(1 << 20, 0);
    EXPECT_LT(PackBytes(zeros, TCompressMode::Fast).size(), 2000U);
    // LZH: about 10 bits for each match of 60 bytes.
    EXPECT_LT(PackBytes(zeros, TCompressMode::Good).size(), (1U << 20) / 40);
    EXPECT_LT(PackBytes(TextBytes(1 << 20, 1), TCompressMode::Good).size(), (1U << 20) / 3);
}

}  // namespace
