/*
 * Builds compressed table files bit by bit and checks what the code tables, the header and the
 * blocks are accepted as and expand to. Small helpers write literals, matches and code lengths as
 * Bits, which are joined with + and packed into bytes. makeFile puts them behind a header with a
 * right checksum, judgeHeader opens the result, and decode goes on to read one block.
 */
#include "tablebase/decoder.h"

#include "support/compressed_image.h"
#include "table_fixture.h"

namespace {

// Each a value and its width.
using Bits = std::vector<std::pair<std::uint32_t, int>>;

Bits operator+(Bits first, const Bits& second) {
    for (const auto& field : second) first.push_back(field);
    return first;
}

// The highest bit of each field comes first, fields run on across byte borders, and zeros fill the
// last byte: {{5, 3}, {1, 2}} gives 10101000.
FileImage pack(const Bits& bits) {
    FileImage bytes;
    int count = 0;
    for (const auto& [value, width] : bits) {
        for (int bit = width - 1; bit >= 0; --bit, ++count) {
            if (count % 8 == 0) bytes.push_back(0);
            bytes.back() |= static_cast<std::uint8_t>((value >> bit & 1) << (7 - count % 8));
        }
    }
    return bytes;
}

// Opens a list of code lengths that consists of runs of one length, each given by its extra bits alone.
Bits runsOf(int codeLength, int extraBits) {
    Bits bits = {{0, 1}, {0, 1}, {1, 5}};
    for (int i = 0; i < 128; ++i)
        bits.push_back(i == 32 + codeLength || i == 96 + extraBits ? std::pair(1, 1) : std::pair(0, 5));
    return bits;
}

// Every symbol is its own code, ten bits long.
const Bits FLAT_CODE = runsOf(10, 9) + Bits{{1024 - 512 - 33, 9}};

Bits literal(char character) {
    return {{character, 10}};
}

// In the files made here, a match's distance is also its index.
Bits match(int distance, int lengthCode) {
    // The 256 literals come first, then 32 length codes for each distance. With 24 distances that
    // makes 256 + 24 * 32 = 1024 symbols, as many as FLAT_CODE has. match(1, 16) is symbol 304.
    return {{256 + 32 * distance + lengthCode, 10}};
}

FileImage makeFile(const std::vector<FileImage>& blocks, std::uint32_t lastBlockLength, const Bits& code = FLAT_CODE) {
    Bits numbers(2 * blocks.size(), {0, 32});
    for (const FileImage& block : blocks) numbers.emplace_back(block.size(), 13);
    numbers.emplace_back(lastBlockLength, 13);
    for (int distance = 0; distance < 24; ++distance) numbers.emplace_back(distance, 13);

    // The banner takes 64 bytes and the fields below 16, which makes 80. The checksum adds the
    // last 4.
    const std::size_t headerSize = 80 + pack(numbers).size() + pack(code).size() + 4;
    // In the image these stand at bytes 64, 68, 70, 71, 72 and 76, the offsets by which the header
    // tests damage them.
    const Bits fields = {{headerSize, 32}, {0, 16}, {13, 8}, {24, 8}, {blocks.size(), 32}, {0x004001f5, 32}};
    const std::string banner = readFile(TABLES + "knknbb.emd").substr(0, 64);
    FileImage image(banner.begin(), banner.end());
    for (const FileImage& piece : {pack(fields), pack(numbers), pack(code), FileImage(4)})
        std::ranges::copy(piece, std::back_inserter(image));
    for (const FileImage& block : blocks) std::ranges::copy(block, std::back_inserter(image));
    // Has to come last, as it finds the header's end through the size field and covers all that
    // was written before. Until then four zero bytes hold the place.
    mendHeaderChecksum(image);
    return image;
}

HeaderResult judgeHeader(FileImage image) {
    CompressedFileInfo info;
    return openCompressedFile(info, openImage(image));
}

// The image is a parameter by value, so it outlives the file opened on it.
std::optional<std::string> decode(FileImage image, std::uint32_t block = 0) {
    const TableFile file = openImage(image);
    CompressedFileInfo info;
    EXPECT_EQ(openCompressedFile(info, file), HeaderResult::ACCEPTED);
    BlockBuffer buffer;
    const std::optional<std::size_t> length = readCompressedBlock(info, file, block, buffer);
    if (!length) return std::nullopt;
    return std::string(buffer.begin(), buffer.begin() + *length);
}

}  // namespace

TEST(Huffman, AcceptsOnlyCompleteCodes) {
    HuffmanTable table;
    // In a complete code the sum of 2^-length over all symbols is exactly 1, where length 0 means
    // no code. {1, 1, 2} comes to 1.25 and {1, 2, 0} to 0.75.
    for (const FileImage& lengths : {FileImage{1, 1, 2}, {1, 2, 0}, {0, 2, 0}, {1, 1, 32}, {1, 1, 1, 1}}) {
        EXPECT_FALSE(buildHuffmanTable(table, lengths)) << testing::PrintToString(lengths);
    }
}

TEST(Huffman, DecodesCodesOfEveryLength) {
    // The lengths are 31, 31, 30 and so on down to 1, which just completes the code.
    FileImage lengths = {31};
    for (std::uint8_t length = 31; length > 0; --length) lengths.push_back(length);
    HuffmanTable table;
    ASSERT_TRUE(buildHuffmanTable(table, lengths));

    for (std::uint32_t symbol = 0; symbol < lengths.size(); ++symbol) {
        // Each code is a row of ones that ends in a zero, except for symbol 1, which is ones
        // throughout. Symbol 29 has length 3 and the code 110.
        const FileImage bytes = pack({{symbol == 1 ? ~0u : ~1u, lengths[symbol]}});
        BitReader reader = {bytes};
        EXPECT_EQ(takeSymbol(reader, table), symbol);
        EXPECT_EQ(reader.bitsTaken, lengths[symbol]);
    }
}

TEST(Huffman, RunOf34LengthsTakesNoExtraBits) {
    const FileImage bytes = pack(runsOf(7, 0));
    BitReader reader = {bytes};
    // Four runs of 34 fill the list, although no bits follow the description.
    FileImage lengths(4 * 34);
    EXPECT_TRUE(readCodeLengths(reader, lengths));
    EXPECT_EQ(lengths, FileImage(4 * 34, 7));
}

TEST(CompressedHeader, RefusesDamagedFields) {
    const FileImage sound = makeFile({FileImage(100)}, 100);
    ASSERT_EQ(judgeHeader(sound), HeaderResult::ACCEPTED);
    const struct {
        std::string_view what;
        std::size_t offset;
        std::uint8_t byte;
        HeaderResult result = HeaderResult::BROKEN;
    } cases[] = {
        {"end of the banner", 63, 1, HeaderResult::READ_ERROR},
        {"header of 4 GB", 64, 0xff, HeaderResult::OUT_OF_MEMORY},
        {"header longer than the file", 66, 1, HeaderResult::OUT_OF_MEMORY},
        {"header shorter than its fields", 67, 83},
        {"header ends in the first stream", 67, 100},
        {"header ends in the second stream", 67, 160},
        {"block size", 70, 17},
        {"distance count", 71, 23},
        {"no blocks", 75, 0},
        {"more blocks than the header holds", 75, 200},
        {"so many blocks that their records' size wraps round", 72, 0x20},
        {"format", 79, 0xf4},
    };
    for (const auto& [what, offset, byte, result] : cases) {
        FileImage image = sound;
        image[offset] = byte;
        // With the checksum right again, it is the damaged field that must be noticed.
        mendHeaderChecksum(image);
        EXPECT_EQ(judgeHeader(image), result) << what;
    }

    FileImage wrongChecksum = sound;
    wrongChecksum[68] ^= 1;
    EXPECT_EQ(judgeHeader(wrongChecksum), HeaderResult::BROKEN);
    EXPECT_EQ(judgeHeader(makeFile({}, 100)), HeaderResult::BROKEN);
    // One byte less than the banner and the fields take.
    EXPECT_EQ(judgeHeader({sound.begin(), sound.begin() + 79}), HeaderResult::READ_ERROR);
}

TEST(CompressedHeader, RefusesDamagedCodeLengths) {
    // The headers are sound here and only the code description is wrong. In the first case the run
    // has 1025 lengths for 1024 symbols. In the third, 1024 codes of 11 bits use up only half of
    // the 2048 possible.
    const std::pair<std::string_view, Bits> cases[] = {
        {"run past the end", runsOf(10, 9) + Bits{{1025 - 512 - 33, 9}}},
        {"run of two billion", runsOf(10, 31) + Bits{{~0u, 31}}},
        {"incomplete code", runsOf(11, 9) + Bits{{1024 - 512 - 33, 9}}},
        {"width of 31 bits", Bits{{0, 2}, {31, 5}} + Bits(128, {1, 31})},
        {"zeros past the end", Bits{{0, 2}, {0, 5}} + Bits(9, {14, 4})},
    };
    for (const auto& [what, code] : cases)
        EXPECT_EQ(judgeHeader(makeFile({FileImage(100)}, 100, code)), HeaderResult::BROKEN) << what;
}

TEST(Decoder, ExpandsLiteralsAndMatches) {
    // A match may reach into what it is itself writing: at distance 1, a single x grows into 21
    // when code 16 stands for 18 and its two extra bits add 2. The last case asks for more than a
    // block holds and is cut off at the block's end.
    const std::pair<Bits, std::string> cases[] = {
        {literal('x') + match(1, 16) + Bits{{2, 2}}, std::string(21, 'x')},
        {literal('a') + literal('b') + match(2, 15) + Bits{{1, 1}} + literal('c'), "abababababababababac"},
        {literal('a') + literal('b') + literal('c') + match(3, 14) + match(2, 0), "abcabcabcabcabcabcb"},
        {literal('x') + match(1, 31) + Bits{{~0u, 17}}, std::string(TB_BLOCK_SIZE, 'x')},
    };
    for (const auto& [bits, text] : cases) {
        EXPECT_EQ(decode(makeFile({pack(bits)}, static_cast<std::uint32_t>(text.size()))), text);
    }
    const Bits emptyCode = {{1, 1}};
    EXPECT_EQ(decode(makeFile({FileImage(1)}, 100, emptyCode)), std::string(100, '\0'));
}

TEST(Decoder, FindsEveryBlockAmongManyStoredUncoded) {
    std::vector<FileImage> blocks;
    // Each block is filled with its own number, so reading at a wrong place shows. All but the
    // last are full.
    for (std::uint8_t block = 0; block < 18; ++block) blocks.emplace_back(block < 17 ? TB_BLOCK_SIZE : 100, block);
    const FileImage image = makeFile(blocks, 100);
    for (const int block : {0, 8, 16, 17}) {
        EXPECT_EQ(decode(image, block), std::string(blocks[block].begin(), blocks[block].end())) << block;
    }
    EXPECT_EQ(decode(image, 18), std::nullopt);
}

TEST(Decoder, RefusesDamagedBlocks) {
    // Long enough to fill the 100 bytes, so that a case with it cannot fail merely for ending
    // early.
    const Bits fillUp = match(1, 30) + Bits{{0, 16}};
    const std::pair<std::string_view, Bits> cases[] = {
        {"ends early", literal('x') + literal('y')},
        {"ends in the extra bits", literal('x') + match(1, 30)},
        {"distance 0", literal('x') + match(0, 3) + fillUp},
        {"match before the start", literal('x') + match(2, 3) + fillUp},
    };
    for (const auto& [what, bits] : cases) EXPECT_EQ(decode(makeFile({pack(bits)}, 100)), std::nullopt) << what;

    FileImage cutShort = makeFile({pack(literal('x') + fillUp)}, 100);
    EXPECT_EQ(decode(cutShort), std::string(100, 'x'));
    // The header still promises the byte that is now gone from the end of the file.
    cutShort.pop_back();
    EXPECT_EQ(decode(cutShort), std::nullopt);
}
