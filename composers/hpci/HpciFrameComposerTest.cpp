/*
 * Checks the HPCI composer with GoogleTest: which frames count as key frames, how the number
 * fields are laid out, that SetMD touches no byte outside its fields and the body, that GetMD
 * returns what SetMD wrote, and how a frame over 4 GiB is handled. Output blocks are filled with a
 * sentinel first, so a stray write shows as a changed byte. The checks spell offsets and header
 * lengths as literal numbers, so a change to a constant in HpciFrameHeader shows up as a failing
 * check.
 */
#include "composers/hpci/HpciFrameComposer.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "composers/hpci/HpciFrameHeader.h"

namespace {

using Quorvia::Halvane::FrameComposer::HpciFrameComposer::HpciFrameComposer;
using Quorvia::Halvane::FrameComposer::Interfaces::kSpareOutputBytes;
namespace Header = Quorvia::Halvane::FrameComposer::HpciFrameComposer::HpciFrameHeader;

// Every output byte starts as this value, so a byte that still holds it afterwards was not written
// by SetMD.
constexpr std::uint8_t kSentinel = 0xAA;

// Assembles four bytes least significant first without LittleEndian.h, so the check does not rest
// on the loads being tested; bytes 2C 01 00 00 give 300.
std::uint32_t ReadLE32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// A frame of `size` bytes that starts with `prefix` and continues with a
// counting pattern, so that a misplaced body shows.
std::vector<std::uint8_t> MakeFrame(std::vector<std::uint8_t> prefix, std::size_t size) {
    std::vector<std::uint8_t> frame(size);
    for (std::size_t i = 0; i < size; ++i) {
        // Bytes past the prefix run 1, 8, 15, … as i*7+1 truncated to eight bits; neighbouring
        // bytes always differ by 7, so a body shifted by one byte no longer matches.
        frame[i] = i < prefix.size() ? prefix[i] : static_cast<std::uint8_t>(i * 7 + 1);
    }
    return frame;
}

// Composes into a block of exactly sizeIn + spare bytes filled with a
// sentinel. The frame lives in a block of exactly its own size (none at all
// when empty), so that a sanitizer sees any read past it.
struct Composed {
    std::vector<std::uint8_t> block;
    std::uint64_t bufferOutSize = 0;
};

Composed Compose(const std::vector<std::uint8_t>& frame, std::int32_t frameId, std::int32_t timeStamp) {
    Composed out;
    out.block.assign(frame.size() + kSpareOutputBytes, kSentinel);
    // An empty frame is passed as nullptr, which checks that SetMD neither tests nor copies
    // through the pointer when sizeIn is zero.
    const std::uint8_t* input = frame.empty() ? nullptr : frame.data();
    HpciFrameComposer().SetMD(input, frame.size(), frameId, timeStamp, out.block.data(), out.bufferOutSize);
    return out;
}

// One case of the key-frame rule: a frame of size bytes starting with prefix, and whether SetMD
// must compose it as a key frame.
struct KeyRuleCase {
    std::string name;
    std::vector<std::uint8_t> prefix;
    std::size_t size;
    bool keyFrame;
};

class HpciKeyFrameRule : public testing::TestWithParam<KeyRuleCase> {};

TEST_P(HpciKeyFrameRule, HeaderLengthFlagTypeAndBodyFollowTheFifthByte) {
    const KeyRuleCase& c = GetParam();
    const std::vector<std::uint8_t> frame = MakeFrame(c.prefix, c.size);
    const Composed out = Compose(frame, 7, 9);

    const std::uint32_t headerLength = c.keyFrame ? 126 : 75;
    EXPECT_EQ(out.bufferOutSize, headerLength + c.size);
    // MessageSize gets the same nullptr-for-empty input as SetMD, so both see identical arguments.
    EXPECT_EQ(HpciFrameComposer::MessageSize(frame.empty() ? nullptr : frame.data(), frame.size()), out.bufferOutSize)
        << "the size announced before composing is the size written";
    // The flag at offset 59 must be 1 for a key frame and 0 otherwise.
    EXPECT_EQ(ReadLE32(out.block, 59), c.keyFrame ? 1U : 0U);
    // The frame-type byte at offset 46 is 3 for a key frame and 0 otherwise.
    EXPECT_EQ(out.block[46], c.keyFrame ? 3 : 0);
    EXPECT_TRUE(std::equal(frame.begin(), frame.end(), out.block.begin() + headerLength)) << "body misplaced";
}

// Only 0x67 at byte 4 counts. 0x65, 0x27, 0x47 and a three-byte start code, which puts 0x67 at
// byte 3, all give non-key frames. Arbitrary bytes before byte 4 still allow a key frame, and five
// bytes are the fewest that can be one.
INSTANTIATE_TEST_SUITE_P(Frames, HpciKeyFrameRule,
                         testing::Values(KeyRuleCase{"SequenceParameterSet", {0, 0, 0, 1, 0x67}, 1000, true},
                                         KeyRuleCase{"IdrSliceAlone", {0, 0, 0, 1, 0x65}, 1000, false},
                                         KeyRuleCase{"ThreeByteStartCode", {0, 0, 1, 0x67, 0x42}, 1000, false},
                                         KeyRuleCase{
                                             "StartCodeNotExamined", {0xFF, 0x12, 0x00, 0x99, 0x67}, 1000, true},
                                         KeyRuleCase{"SpsWithRefIdc1", {0, 0, 0, 1, 0x27}, 1000, false},
                                         KeyRuleCase{"SpsWithRefIdc2", {0, 0, 0, 1, 0x47}, 1000, false},
                                         KeyRuleCase{"FiveBytesExactly", {0, 0, 0, 1, 0x67}, 5, true},
                                         KeyRuleCase{"FourBytesHaveNoNalHeader", {0, 0, 0, 1}, 4, false},
                                         KeyRuleCase{"OneByte", {0x67}, 1, false}, KeyRuleCase{"Empty", {}, 0, false}),
                         [](const testing::TestParamInfo<KeyRuleCase>& param) { return param.param.name; });

// Expected byte images, least significant byte first: four bytes for the frame id and eight for
// the time stamp.
struct NumberCase {
    std::string name;
    std::int32_t frameId;
    std::int32_t timeStamp;
    std::vector<std::uint8_t> frameIdBytes;    // at offset 2
    std::vector<std::uint8_t> timeStampBytes;  // at offset 10
};

class HpciNumberFields : public testing::TestWithParam<NumberCase> {};

TEST_P(HpciNumberFields, StoredLittleEndianWithTimeStampSignExtended) {
    const NumberCase& c = GetParam();
    // 0x41 at byte 4 makes a non-key frame; the number fields sit at the same offsets in either
    // header.
    const Composed out = Compose(MakeFrame({0, 0, 0, 1, 0x41}, 16), c.frameId, c.timeStamp);
    EXPECT_EQ(std::vector<std::uint8_t>(out.block.begin() + 2, out.block.begin() + 6), c.frameIdBytes);
    EXPECT_EQ(std::vector<std::uint8_t>(out.block.begin() + 10, out.block.begin() + 18), c.timeStampBytes);
}

// Int32Min shows sign extension: 00 00 00 80 followed by four 0xFF bytes. Int32Max leaves the high
// half zero, and ByteOrder uses distinct bytes so a swapped order shows.
INSTANTIATE_TEST_SUITE_P(
    Values, HpciNumberFields,
    testing::Values(
        NumberCase{"Small", 5, 5, {5, 0, 0, 0}, {5, 0, 0, 0, 0, 0, 0, 0}},
        NumberCase{"MinusOne", -1, -1, {0xFF, 0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        NumberCase{"Int32Max", 0x7FFFFFFF, 0x7FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}, {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}},
        NumberCase{"Int32Min",
                   std::numeric_limits<std::int32_t>::min(),
                   std::numeric_limits<std::int32_t>::min(),
                   {0, 0, 0, 0x80},
                   {0, 0, 0, 0x80, 0xFF, 0xFF, 0xFF, 0xFF}},
        NumberCase{"ByteOrder", 0x04030201, 0x08070605, {1, 2, 3, 4}, {5, 6, 7, 8, 0, 0, 0, 0}}),
    [](const testing::TestParamInfo<NumberCase>& param) { return param.param.name; });

TEST(HpciFrameComposerSetMD, WritesOnlyItsFieldsAndTheBody) {
    // Both header lengths are covered, because the body position and the untouched bytes move with
    // the key-frame extension.
    for (const bool keyFrame : {false, true}) {
        const std::vector<std::uint8_t> frame =
            MakeFrame({0, 0, 0, 1, keyFrame ? std::uint8_t{0x67} : std::uint8_t{0x61}}, 300);
        const Composed out = Compose(frame, 1, 2);
        const std::size_t headerLength = keyFrame ? 126 : 75;

        // The fields' byte ranges [from, to), then the body.
        const std::pair<std::size_t, std::size_t> ranges[] = {
            {2, 6}, {10, 18}, {34, 38}, {46, 47}, {59, 63}, {headerLength, headerLength + frame.size()}};
        std::set<std::size_t> written;
        for (const auto& [from, to] : ranges) {
            for (std::size_t i = from; i < to; ++i) {
                written.insert(i);
            }
        }

        // The scan covers the whole block, spare room included, so a write past the message end
        // also fails.
        for (std::size_t i = 0; i < out.block.size(); ++i) {
            if (written.count(i) == 0) {
                // ASSERT ends the test at the first stray byte instead of reporting every byte
                // after it.
                ASSERT_EQ(out.block[i], kSentinel) << "byte " << i << " written, key frame " << keyFrame;
            }
        }
        // The body-size field holds the frame length, 300, in either header.
        EXPECT_EQ(ReadLE32(out.block, 34), 300U);
    }
}

TEST(HpciFrameComposerRoundTrip, GivesBackWhatWentIn) {
    const struct {
        std::vector<std::uint8_t> prefix;
        std::size_t size;
        std::int32_t frameId;
        std::int32_t timeStamp;
    } cases[] = {
        {{0, 0, 0, 1, 0x67}, 1000, 7, 9},
        {{0, 0, 0, 1, 0x65}, 1000, -1, -1},
        {{0, 0, 0, 1, 0x41}, 65536, std::numeric_limits<std::int32_t>::min(), 123456789},
        {{}, 0, 0, 0},
    };
    const HpciFrameComposer composer;
    for (const auto& c : cases) {
        const std::vector<std::uint8_t> frame = MakeFrame(c.prefix, c.size);
        const Composed out = Compose(frame, c.frameId, c.timeStamp);

        std::uint32_t frameId = 0;
        std::uint32_t timeStamp = 0;
        std::uint32_t bodyOffset = 0;
        std::uint32_t bodySize = 0;
        composer.GetMD(out.block.data(), frameId, timeStamp, bodyOffset, bodySize);
        EXPECT_EQ(frameId, static_cast<std::uint32_t>(c.frameId));
        // The time stamp was stored sign-extended to 64 bits and GetMD reads only the low 32, so
        // it equals the plain unsigned cast of the input.
        EXPECT_EQ(timeStamp, static_cast<std::uint32_t>(c.timeStamp));
        // bodyOffset comes from the stored flag, not the frame, so this ties the flag to the
        // header length SetMD used: 126 + 1000 in the first case, 75 + 0 for the empty one.
        EXPECT_EQ(bodyOffset + c.size, out.bufferOutSize);
        EXPECT_EQ(bodySize, c.size);
        EXPECT_TRUE(std::equal(frame.begin(), frame.end(), out.block.begin() + bodyOffset));
    }
}

// A handmade header of exactly the bytes read back, so a sanitizer catches a
// read past byte 62.
std::vector<std::uint8_t> HeaderWithFlag(std::uint32_t flag, std::uint8_t frameType) {
    // kBytesReadBack is the flag offset plus its four bytes, 63, so the vector ends right after
    // the last byte GetMD reads.
    std::vector<std::uint8_t> header(Header::kBytesReadBack, 0);
    header[Header::kFrameTypeOffset] = frameType;
    // The flag is stored by hand, least significant byte first, at offsets 59 to 62.
    header[59] = static_cast<std::uint8_t>(flag);
    header[60] = static_cast<std::uint8_t>(flag >> 8);
    header[61] = static_cast<std::uint8_t>(flag >> 16);
    header[62] = static_cast<std::uint8_t>(flag >> 24);
    return header;
}

TEST(HpciFrameComposerGetMD, BodyOffsetFollowsTheFlagAlone) {
    const struct {
        std::uint32_t flag;
        std::uint8_t frameType;
        std::uint32_t bodyOffset;
    } cases[] = {{0, 0, 75}, {1, 3, 126}, {2, 0, 126}, {0x01000000, 0, 126}, {0, 3, 75}};
    for (const auto& c : cases) {
        const std::vector<std::uint8_t> header = HeaderWithFlag(c.flag, c.frameType);
        std::uint32_t frameId = 0;
        std::uint32_t timeStamp = 0;
        std::uint32_t bodyOffset = 0;
        std::uint32_t bodySize = 0;
        HpciFrameComposer().GetMD(header.data(), frameId, timeStamp, bodyOffset, bodySize);
        EXPECT_EQ(bodyOffset, c.bodyOffset) << "flag " << c.flag << ", frame type " << int{c.frameType};
    }
}

TEST(HpciFrameComposerGetMD, TimeStampIsTheLowHalfOfItsField) {
    std::vector<std::uint8_t> header = HeaderWithFlag(0, 0);
    // The high half differs from the low half, so reading 0x12345678 proves GetMD took bytes 10 to
    // 13 and nothing else.
    const std::uint8_t field[8] = {0x78, 0x56, 0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x89};
    std::memcpy(header.data() + 10, field, sizeof field);
    std::uint32_t frameId = 0;
    std::uint32_t timeStamp = 0;
    std::uint32_t bodyOffset = 0;
    std::uint32_t bodySize = 0;
    HpciFrameComposer().GetMD(header.data(), frameId, timeStamp, bodyOffset, bodySize);
    EXPECT_EQ(timeStamp, 0x12345678U);
}

// A frame longer than 4 GiB keeps only the low 32 bits of its size in the
// header, yet is copied and counted whole. Both blocks are mapped lazily, so
// only the pages written cost memory.
TEST(HpciFrameComposerLargeFrame, BodySizeFieldWrapsButTheWholeFrameIsCopied) {
    // 2^32 + 10 bytes, just past what the 32-bit body-size field can hold.
    const std::uint64_t sizeIn = (std::uint64_t{1} << 32) + 10;
    const std::uint64_t outSize = sizeIn + kSpareOutputBytes;
    void* in = mmap(nullptr, sizeIn, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    void* out = mmap(nullptr, outSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    // The test is skipped, not failed, when either mapping is refused.
    if (in == MAP_FAILED || out == MAP_FAILED) {
        GTEST_SKIP() << "cannot map 2 x 4 GiB here";
    }
    auto* frame = static_cast<std::uint8_t*>(in);
    auto* message = static_cast<std::uint8_t*>(out);
    // 0x67 at byte 4 makes it a key frame; the rest of the first page reads as zero from the
    // anonymous mapping.
    frame[4] = 0x67;
    // Marks the far end of the frame, so the check further down sees whether the copy reached it.
    frame[sizeIn - 1] = 0x5A;

    std::uint64_t bufferOutSize = 0;
    HpciFrameComposer().SetMD(frame, sizeIn, 1, 2, message, bufferOutSize);

    // bufferOutSize counts the full 64-bit size plus the 126-byte key header.
    EXPECT_EQ(bufferOutSize, sizeIn + 126);
    std::uint32_t frameId = 0;
    std::uint32_t timeStamp = 0;
    std::uint32_t bodyOffset = 0;
    std::uint32_t bodySize = 0;
    HpciFrameComposer().GetMD(message, frameId, timeStamp, bodyOffset, bodySize);
    // The stored field wraps: (2^32 + 10) mod 2^32 is 10.
    EXPECT_EQ(bodySize, 10U);
    EXPECT_EQ(message[126 + 4], 0x67);
    // Finding the last byte at 126 + sizeIn - 1 shows memcpy used the full length, not the 10
    // stored in the header.
    EXPECT_EQ(message[126 + sizeIn - 1], 0x5A);
    munmap(in, sizeIn);
    munmap(out, outSize);
}

}  // namespace
