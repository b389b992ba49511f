// The embedded background and slideshow pictures, checked against the
// structure the card needs from them: baseline JFIF files of the sizes,
// densities and byte lengths in the table of pictures. The test reads the
// JPEG marker segments itself, without libjpeg, so that it sees exactly the
// bytes that the card carries and depends on no decoder's leniency.

#include "assets/AssetTable.h"
#include "assets/Assets.h"
#include "support/RuntimeErrors.h"
#include "toolkit/RuntimeError.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::span<const std::uint8_t>;
using testing_support::errorOf;

constexpr std::uint8_t markerSoi = 0xD8;
constexpr std::uint8_t markerEoi = 0xD9;
constexpr std::uint8_t markerSos = 0xDA;
constexpr std::uint8_t markerDqt = 0xDB;
constexpr std::uint8_t markerDri = 0xDD;
constexpr std::uint8_t markerDht = 0xC4;
constexpr std::uint8_t markerSof0 = 0xC0;
constexpr std::uint8_t markerApp0 = 0xE0;
constexpr std::uint8_t markerCom = 0xFE;

struct Segment {
    std::uint8_t marker;
    std::size_t offset;  // of the 0xFF that starts the marker
    Bytes payload;       // the bytes after the length field
};

struct Layout {
    std::vector<Segment> segments;  // every segment from the first after SOI to SOS
    std::size_t scanEnd = 0;        // offset of the marker that ends the entropy-coded data
    std::string error;              // empty when the file parsed
};

// Reads the big-endian 16-bit value at at and at+1; callers keep both inside the span.
unsigned be16(Bytes b, std::size_t at) { return (static_cast<unsigned>(b[at]) << 8) | b[at + 1]; }

// Codes 0xC0 to 0xCF start a frame except DHT and 0xC8 and 0xCC, which the JPEG standard does not
// use for frames. A progressive or lossless frame is therefore also found, and the SOF0 check then
// rejects it.
bool isSofMarker(std::uint8_t m) { return m >= 0xC0 && m <= 0xCF && m != markerDht && m != 0xC8 && m != 0xCC; }

// Walks the marker segments of a baseline file up to its scan, then skips the
// entropy-coded data (stuffed 0xFF00 bytes and restart markers) to the marker
// that ends it. Fill bytes between segments are not allowed.
Layout parse(Bytes b)
{
    Layout out;
    if (b.size() < 4 || b[0] != 0xFF || b[1] != markerSoi) {
        out.error = "no SOI at the start";
        return out;
    }
    std::size_t at = 2;
    for (;;) {
        if (at + 4 > b.size()) {
            out.error = "file ends inside the headers";
            return out;
        }
        // A 0xFF after 0xFF would be fill and 0xFF00 is a stuffed data byte, so both fail here
        // instead of being skipped.
        if (b[at] != 0xFF || b[at + 1] == 0xFF || b[at + 1] == 0x00) {
            out.error = "no marker at offset " + std::to_string(at);
            return out;
        }
        const std::uint8_t marker = b[at + 1];
        // These markers carry no length field, so reading one as a segment would shift every later
        // offset.
        if (marker == markerEoi || marker == markerSoi || (marker >= 0xD0 && marker <= 0xD7)) {
            out.error = "unexpected stand-alone marker before the scan";
            return out;
        }
        const unsigned length = be16(b, at + 2);
        // The length counts its own two bytes but not the marker: an APP0 of length 16 at offset 2
        // has a 14-byte payload from offset 6, and the next marker is read at offset 20.
        if (length < 2 || at + 2 + length > b.size()) {
            out.error = "segment runs past the end of the file";
            return out;
        }
        out.segments.push_back({marker, at, b.subspan(at + 4, length - 2)});
        at += 2 + length;
        if (marker == markerSos) break;
    }
    // Inside the scan, 0xFF00 is a stuffed byte and 0xFFD0 to 0xFFD7 are restart markers. The
    // first other 0xFF pair ends the scan, whatever its code.
    while (at + 1 < b.size()) {
        if (b[at] == 0xFF && b[at + 1] != 0x00 && !(b[at + 1] >= 0xD0 && b[at + 1] <= 0xD7)) {
            out.scanEnd = at;
            return out;
        }
        ++at;
    }
    out.error = "the scan has no end marker";
    return out;
}

std::vector<Segment> segmentsWith(const Layout& l, std::uint8_t marker)
{
    std::vector<Segment> found;
    for (const Segment& s : l.segments)
        if (s.marker == marker) found.push_back(s);
    return found;
}

// The background and every picball element, with the byte length each file
// was made to.
std::vector<assets::Picture> pictureCases()
{
    std::vector<assets::Picture> cases{assets::backgroundPicture};
    cases.insert(cases.end(), assets::picballPictures.begin(), assets::picballPictures.end());
    return cases;
}

std::string caseName(const assets::Picture& p)
{
    // A negative index marks the background; single-digit picball indices get a leading zero, so 5
    // gives picball05 and 12 gives picball12.
    if (p.index < 0) return "background";
    return (p.index < 10 ? "picball0" : "picball") + std::to_string(p.index);
}

Bytes bytesOf(const assets::Picture& p) { return p.index < 0 ? assets::background() : assets::picture(p.index); }

class PictureStructure : public ::testing::TestWithParam<assets::Picture> {
protected:
    void SetUp() override
    {
        bytes = bytesOf(GetParam());
        layout = parse(bytes);
        // ASSERT in SetUp stops the test before its body runs, so every test below can rely on a
        // parsed layout.
        ASSERT_EQ(layout.error, "");
    }

    Bytes bytes;
    Layout layout;
};

TEST_P(PictureStructure, HasItsPlannedByteLength) { EXPECT_EQ(bytes.size(), GetParam().bytes); }

TEST_P(PictureStructure, StartsWithAJfif101HeaderInDotsPerInchWithoutThumbnail)
{
    ASSERT_FALSE(layout.segments.empty());
    const Segment& app0 = layout.segments.front();
    ASSERT_EQ(app0.marker, markerApp0) << "the JFIF header must follow SOI directly";
    // Five identifier bytes with the zero, two of version, one of unit, two each of horizontal and
    // vertical density and one each of thumbnail width and height make 14.
    ASSERT_EQ(app0.payload.size(), 14u) << "a JFIF header with no thumbnail is 14 bytes";
    const Bytes p = app0.payload;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p.data()), 5), std::string("JFIF\0", 5));
    EXPECT_EQ(p[5], 1) << "major version";
    EXPECT_EQ(p[6], 1) << "minor version";
    EXPECT_EQ(p[7], 1) << "density unit: dots per inch";
    EXPECT_EQ(be16(p, 8), GetParam().dpi);
    EXPECT_EQ(be16(p, 10), GetParam().dpi);
    EXPECT_EQ(p[12], 0) << "thumbnail width";
    EXPECT_EQ(p[13], 0) << "thumbnail height";
}

TEST_P(PictureStructure, CarriesNoOtherApplicationSegmentCommentOrRestartInterval)
{
    int appSegments = 0;
    for (const Segment& s : layout.segments) {
        // Counting the whole APP0 to APPF run and expecting one shows that the JFIF header is the
        // only application segment.
        if (s.marker >= 0xE0 && s.marker <= 0xEF) ++appSegments;
        EXPECT_NE(s.marker, markerCom) << "comment at offset " << s.offset;
        EXPECT_NE(s.marker, markerDri) << "restart interval at offset " << s.offset;
    }
    EXPECT_EQ(appSegments, 1);
}

TEST_P(PictureStructure, IsABaselineFrameOfThreeComponentsAt420)
{
    std::vector<Segment> frames;
    for (const Segment& s : layout.segments)
        if (isSofMarker(s.marker)) frames.push_back(s);
    ASSERT_EQ(frames.size(), 1u);
    ASSERT_EQ(frames[0].marker, markerSof0);
    const Bytes p = frames[0].payload;
    // Precision, height, width and component count take six bytes, then three per component: 15
    // for three components.
    ASSERT_EQ(p.size(), 6u + 3 * 3);
    EXPECT_EQ(p[0], 8) << "sample precision";
    EXPECT_EQ(be16(p, 1), GetParam().height);
    EXPECT_EQ(be16(p, 3), GetParam().width);
    ASSERT_EQ(p[5], 3) << "component count";
    // Identifier, sampling (horizontal << 4 | vertical), quantisation table.
    const std::uint8_t expected[3][3] = {{1, 0x22, 0}, {2, 0x11, 1}, {3, 0x11, 1}};
    // Sampling 0x22 gives the first component two by two and 0x11 the others one by one, which is
    // 4:2:0; the first uses table 0, the other two table 1.
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(p[6 + c * 3], expected[c][0]) << "component " << c;
        EXPECT_EQ(p[7 + c * 3], expected[c][1]) << "component " << c;
        EXPECT_EQ(p[8 + c * 3], expected[c][2]) << "component " << c;
    }
}

TEST_P(PictureStructure, HasTwoEightBitQuantisationTables)
{
    std::multiset<int> ids;
    for (const Segment& s : segmentsWith(layout, markerDqt)) {
        std::size_t at = 0;
        while (at < s.payload.size()) {
            // High nibble is entry size, low nibble the id. One segment may hold several tables,
            // each one byte plus 64 entries, so a DQT holding both has 130 payload bytes.
            const int precision = s.payload[at] >> 4, id = s.payload[at] & 15;
            EXPECT_EQ(precision, 0) << "table " << id << " must have 8-bit entries";
            ids.insert(id);
            at += 1 + (precision == 0 ? 64 : 128);
        }
        // Stepping must land exactly on the payload end; a short or overlong table leaves at
        // elsewhere.
        EXPECT_EQ(at, s.payload.size());
    }
    // A multiset keeps duplicates, so defining table 0 twice fails as surely as leaving out table
    // 1.
    EXPECT_EQ(ids, (std::multiset<int>{0, 1}));
}

TEST_P(PictureStructure, HasTwoDcAndTwoAcHuffmanTables)
{
    std::multiset<std::pair<int, int>> tables;  // (class: 0 DC, 1 AC; id)
    for (const Segment& s : segmentsWith(layout, markerDht)) {
        std::size_t at = 0;
        // Each table is a class and id byte, 16 code-length counts and as many symbol bytes as the
        // counts sum to. A tail under 17 bytes ends the loop and fails the end check.
        while (at + 17 <= s.payload.size()) {
            const int tableClass = s.payload[at] >> 4, id = s.payload[at] & 15;
            std::size_t symbols = 0;
            for (int i = 1; i <= 16; ++i) symbols += s.payload[at + i];
            tables.insert({tableClass, id});
            at += 17 + symbols;
        }
        EXPECT_EQ(at, s.payload.size());
    }
    EXPECT_EQ(tables, (std::multiset<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
}

TEST_P(PictureStructure, HasOneScanOfAllThreeComponents)
{
    const std::vector<Segment> scans = segmentsWith(layout, markerSos);
    ASSERT_EQ(scans.size(), 1u);
    const Bytes p = scans[0].payload;
    // One count byte, a selector and a table byte for each of three components, and three bytes of
    // spectral and approximation fields make 10.
    ASSERT_EQ(p.size(), 1u + 3 * 2 + 3);
    ASSERT_EQ(p[0], 3);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(p[1 + c * 2], c + 1) << "component selector " << c;
    EXPECT_EQ(p[7], 0) << "spectral start";
    EXPECT_EQ(p[8], 63) << "spectral end";
    EXPECT_EQ(p[9], 0) << "successive approximation";
}

TEST_P(PictureStructure, EndsWithEoiExactlyAtTheEnd)
{
    ASSERT_GE(bytes.size(), 2u);
    // scanEnd is the first marker after the scan; placing it two bytes before the end rules out
    // any trailing data.
    EXPECT_EQ(layout.scanEnd, bytes.size() - 2) << "nothing may follow the scan but EOI";
    EXPECT_EQ(bytes[bytes.size() - 2], 0xFF);
    EXPECT_EQ(bytes[bytes.size() - 1], markerEoi);
}

}  // namespace

// Test names and failures show the file, not the table row's bytes.
namespace assets {
// Declared in namespace assets so that googletest finds it for Picture through argument-dependent
// lookup.
void PrintTo(const Picture& p, std::ostream* out)
{
    *out << p.file;
}
}  // namespace assets

namespace {

INSTANTIATE_TEST_SUITE_P(Pictures, PictureStructure, ::testing::ValuesIn(pictureCases()),
                         [](const ::testing::TestParamInfo<assets::Picture>& info) { return caseName(info.param); });

// Comparing sizes first keeps std::equal from reading past the end of the shorter span.
bool same(Bytes a, Bytes b) { return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin()); }

TEST(Pictures, ElementsFiveAndEightCarryTheSameFile)
{
    EXPECT_EQ(assets::picballPictures[8].reuses, 5);
    EXPECT_TRUE(same(assets::picture(5), assets::picture(8)));
    // Equal data pointers show that both indices return a view of the same bytes, not two equal
    // copies.
    EXPECT_EQ(assets::picture(5).data(), assets::picture(8).data()) << "the shared file is carried once";
}

TEST(Pictures, AllOtherPicturesDifferFromEachOther)
{
    // Covers each pair of the 18 elements once: 153 pairs, 152 compared after leaving out the
    // shared pair 5 and 8.
    for (int i = 0; i < 18; ++i) {
        for (int j = i + 1; j < 18; ++j) {
            if (i == 5 && j == 8) continue;
            EXPECT_FALSE(same(assets::picture(i), assets::picture(j))) << "elements " << i << " and " << j;
        }
    }
}

TEST(Pictures, AnIndexWithoutAPictureRaisesTheSubscriptError)
{
    // One below the first index, one past the last, and the largest 16-bit value.
    for (int index : {-1, 18, 32767})
        EXPECT_EQ(errorOf([&] { assets::picture(index); }), toolkit::ErrorCode::SubscriptOutOfRange)
            << "index " << index;
}

}  // namespace
