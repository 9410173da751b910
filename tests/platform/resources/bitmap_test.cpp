// Decoding BMP data registered by hand: the kinds with a palette, headers of
// the later sizes, and data that must be refused without reading past it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "plat/resources.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds small BMP files in memory, registers each as a module's only bitmap and checks the pixels
// LoadBitmap gives, or that it gives null. The two put functions write numbers with the lowest
// byte first, as BMP stores them, and makeBmp uses them to lay out headers, palette and rows. The
// fixture owns the bytes and the tables that point at them, so they stay valid until it
// unregisters them. The refusal test damages one field or cuts the end of a file that is first
// shown to load.
void put32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}
void put16(Bytes& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<std::uint8_t>(value);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// A BMP file: palette as B,G,R,0 quads, rows as stored (padded by the caller).
Bytes makeBmp(std::int32_t width, std::int32_t height, std::uint16_t bitsPerPixel, const Bytes& palette,
              const Bytes& rows, std::uint32_t headerSize = 40) {
  // A 14-byte file header, the info header and the palette come before the pixels. With three
  // colours and a 40-byte header that is 14 + 40 + 12 = 66.
  const std::size_t pixelOffset = 14 + headerSize + palette.size();
  // The vector starts as zeros, so fields not set below, such as the compression at offset 30,
  // read as 0.
  Bytes bytes(pixelOffset);
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(bytes, 2, static_cast<std::uint32_t>(pixelOffset + rows.size()));
  put32(bytes, 10, static_cast<std::uint32_t>(pixelOffset));
  put32(bytes, 14, headerSize);
  put32(bytes, 18, static_cast<std::uint32_t>(width));
  // A negative height means that the top row is stored first. The cast keeps its bits: -2 is
  // stored as 0xFFFFFFFE.
  put32(bytes, 22, static_cast<std::uint32_t>(height));
  put16(bytes, 26, 1);
  put16(bytes, 28, bitsPerPixel);
  put32(bytes, 46, static_cast<std::uint32_t>(palette.size() / 4));
  // The palette follows the header whatever its size, so with the 124-byte header it starts at
  // 138.
  std::copy(palette.begin(), palette.end(), bytes.begin() + 14 + headerSize);
  bytes.insert(bytes.end(), rows.begin(), rows.end());
  return bytes;
}

// Registers one bitmap under an instance of its own and loads it.
class BitmapTest : public testing::Test {
 protected:
  // The registry holds a pointer to a member of this object, so it must be taken out before the
  // members go.
  ~BitmapTest() override { plat::UnregisterResources(instance(), &table_); }
  // The fixture's own address serves as the instance, which no other live object shares.
  plat::Instance instance() { return this; }

  // Called many times under the same instance and id, so each registration must take the place of
  // the bitmap loaded before it.
  const plat::Bitmap* load(const Bytes& bytes) {
    // Exactly as long as the data, so that reading past it is caught.
    data_.assign(bytes.begin(), bytes.end());
    resource_ = {7, data_.data(), data_.size()};
    table_ = {nullptr, 0, nullptr, 0, &resource_, 1};
    plat::RegisterResources(instance(), &table_);
    return plat::LoadBitmap(instance(), 7);
  }

 private:
  Bytes data_;
  plat::BitmapResource resource_{};
  plat::ResourceTable table_{};
};

const Bytes blackWhite = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0};
// Colours 0, 1 and 2 are 0x123456, red and blue, since each quad begins with blue.
const Bytes threeColours = {0x56, 0x34, 0x12, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0};

TEST_F(BitmapTest, DecodesEveryUncompressedKind) {
  constexpr std::uint32_t black = 0xFF000000, white = 0xFFFFFFFF;
  // Pixels are packed from the high bits down: 0xA0 begins 1, 0, 1, giving white, black, white,
  // and 0x12 0x00 gives colours 1, 2, 0. In the bottom-up case the row stored first, colour 2,
  // comes out last. The fourth byte of a 32-bit pixel is ignored and the result is opaque.
  const struct {
    const char* name;
    Bytes bmp;
    int width, height;
    std::vector<std::uint32_t> pixels;  // top row first
  } cases[] = {
      {"1 bpp, top-down",
       makeBmp(3, -2, 1, blackWhite, {0xA0, 0, 0, 0, 0x40, 0, 0, 0}),
       3,
       2,
       {white, black, white, black, white, black}},
      {"4 bpp, version 5 header",
       makeBmp(3, 1, 4, threeColours, {0x12, 0x00, 0, 0}, 124),
       3,
       1,
       {0xFFFF0000, 0xFF0000FF, 0xFF123456}},
      {"8 bpp, bottom-up", makeBmp(1, 2, 8, threeColours, {2, 0, 0, 0, 1, 0, 0, 0}), 1, 2, {0xFFFF0000, 0xFF0000FF}},
      {"32 bpp",
       makeBmp(2, 1, 32, {}, {0x56, 0x34, 0x12, 0x00, 0x01, 0x02, 0x03, 0x80}),
       2,
       1,
       {0xFF123456, 0xFF030201}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const plat::Bitmap* bitmap = load(c.bmp);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->id, 7);
    // The size must be right before the pixels are compared, because they are read through a bare
    // pointer.
    ASSERT_EQ(bitmap->width, c.width);
    ASSERT_EQ(bitmap->height, c.height);
    EXPECT_EQ(std::vector<std::uint32_t>(bitmap->pixels, bitmap->pixels + c.pixels.size()), c.pixels);
  }
}

TEST_F(BitmapTest, RefusesDataItCannotReadWhole) {
  // 74 bytes: the pixels start at 66, and each row of two pixels is padded to four bytes.
  const Bytes good = makeBmp(2, 2, 8, threeColours, {0, 1, 0, 0, 2, 0, 0, 0});
  // Without this check the refusals below could all come from a fault in the file they start from.
  ASSERT_NE(load(good), nullptr);
  // Writes four bytes even where the field has two. The 16 bpp case therefore starts at offset 26
  // and repeats the 1 that stands before the depth.
  auto changed = [&](std::size_t at, std::uint32_t value) {
    Bytes bytes = good;
    put32(bytes, at, value);
    return bytes;
  };
  // The cuts at 40 and 60 bytes fall inside the headers, which end at 54, and the palette, which
  // ends at 66. 0x80000000 is the one negative height whose positive value doesn't fit in 32
  // signed bits. Index 3 is one past a palette of three colours.
  const struct {
    const char* name;
    Bytes bmp;
  } cases[] = {
      {"pixels cut short", Bytes(good.begin(), good.end() - 1)},
      {"header cut short", Bytes(good.begin(), good.begin() + 40)},
      {"palette cut short", Bytes(good.begin(), good.begin() + 60)},
      {"not BM", changed(0, 0x4D42 + 1)},
      {"pixels beyond the end", changed(10, 0xFFFFFFF0)},
      {"header beyond the end", changed(14, 0x1000)},
      {"core header", changed(14, 12)},
      {"width 0", changed(18, 0)},
      {"negative width", changed(18, 0xFFFFFFFF)},
      {"height 0", changed(22, 0)},
      {"tallest top-down", changed(22, 0x80000000)},
      {"huge rows", changed(18, 0x7FFFFFFF)},
      {"16 bpp", changed(26, 1 | (16u << 16))},
      {"run-length compressed", changed(30, 1)},
      {"more colours than the depth has", changed(46, 257)},
      {"a colour beyond the palette", makeBmp(2, 1, 8, threeColours, {1, 3, 0, 0})},
      {"empty", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(load(c.bmp), nullptr);
  }
}

TEST(ResourceRegistryTest, ForgetsAModuleThatUnregisters) {
  static const char16_t text[] = u"Hej";
  const plat::StringEntry strings[] = {{1, text}};
  const plat::DialogTemplate dialogs[] = {{5, u"", u"", 0, 0, 0, 0, 10, 10, nullptr, 0}};
  const plat::ResourceTable table = {dialogs, 1, strings, 1, nullptr, 0};
  int module = 0;
  plat::RegisterResources(&module, &table);
  EXPECT_EQ(plat::FindDialogTemplate(&module, 5), &dialogs[0]);
  EXPECT_EQ(plat::LoadString(&module, 1), u"Hej");
  // The table has no bitmaps at all, and a lookup must cope with its null list.
  EXPECT_EQ(plat::LoadBitmap(&module, 1), nullptr);
  plat::UnregisterResources(&module, &table);
  EXPECT_EQ(plat::FindDialogTemplate(&module, 5), nullptr);
  EXPECT_EQ(plat::LoadString(&module, 1), u"");
  char16_t buffer[4] = u"abc";
  EXPECT_EQ(plat::LoadString(&module, 1, buffer, 4), 0);
  // A string that isn't found still ends the buffer, so a caller doesn't go on with the old text,
  // here abc.
  EXPECT_EQ(buffer[0], u'\0');
}

}  // namespace
