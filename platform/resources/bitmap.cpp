// Bitmaps: BMP files of the uncompressed kinds, decoded once per module and
// id into 0xAARRGGBB pixels, top row first.
#include <climits>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "plat/resources.h"
#include "resource_tables.h"

namespace plat {
namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;  // larger V4/V5 headers begin the same way
constexpr std::uint32_t Uncompressed = 0;     // BI_RGB

// Little-endian fields, read only after the caller checked they lie inside.
std::uint32_t U16At(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t U32At(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint32_t Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

struct Decoded {
  Bitmap bitmap;
  std::vector<std::uint32_t> pixels;
};

// Null when the data is not a BMP this decoder reads; never reads past size.
std::unique_ptr<Decoded> Decode(const std::uint8_t* data, std::size_t size) {
  if (size < FileHeaderSize + InfoHeaderSize || data[0] != 'B' || data[1] != 'M') return nullptr;
  const std::uint8_t* info = data + FileHeaderSize;
  const std::uint64_t pixelOffset = U32At(data + 10);
  const std::uint32_t headerSize = U32At(info);
  const auto width = static_cast<std::int32_t>(U32At(info + 4));
  const auto height = static_cast<std::int32_t>(U32At(info + 8));
  const std::uint32_t planes = U16At(info + 12);
  const std::uint32_t bitsPerPixel = U16At(info + 14);
  const std::uint32_t compression = U32At(info + 16);
  const std::uint32_t colorsUsed = U32At(info + 32);
  if (headerSize < InfoHeaderSize || headerSize > size - FileHeaderSize) return nullptr;
  if (width <= 0 || height == 0 || planes != 1 || compression != Uncompressed) return nullptr;
  if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24 && bitsPerPixel != 32) {
    return nullptr;
  }

  // The palette follows the header; 0 colours used means all of them.
  std::vector<std::uint32_t> palette;
  if (bitsPerPixel <= 8) {
    const std::uint64_t paletteSize = colorsUsed ? colorsUsed : 1u << bitsPerPixel;
    const std::uint64_t paletteStart = FileHeaderSize + headerSize;
    if (paletteSize > (1u << bitsPerPixel) || paletteStart + paletteSize * 4 > size) return nullptr;
    for (std::uint64_t i = 0; i < paletteSize; ++i) {
      const std::uint8_t* entry = data + paletteStart + i * 4;
      palette.push_back(Rgb(entry[2], entry[1], entry[0]));
    }
  }

  // Rows are padded to 4 bytes; a positive height stores the bottom row first.
  const bool bottomUp = height > 0;
  const std::uint64_t rows = bottomUp ? static_cast<std::uint64_t>(height) : -static_cast<std::int64_t>(height);
  const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bitsPerPixel + 31) / 32 * 4;
  if (pixelOffset > size || stride * rows > size - pixelOffset) return nullptr;
  auto decoded = std::make_unique<Decoded>();
  if (static_cast<std::uint64_t>(width) * rows > decoded->pixels.max_size()) return nullptr;
  decoded->pixels.resize(static_cast<std::size_t>(width * rows));

  for (std::uint64_t y = 0; y < rows; ++y) {
    const std::uint8_t* row = data + pixelOffset + (bottomUp ? rows - 1 - y : y) * stride;
    std::uint32_t* out = decoded->pixels.data() + y * width;
    for (std::int32_t x = 0; x < width; ++x) {
      if (bitsPerPixel >= 24) {
        const std::uint8_t* p = row + x * (bitsPerPixel / 8);
        out[x] = Rgb(p[2], p[1], p[0]);  // the fourth byte of BI_RGB is unused
        continue;
      }
      const std::uint32_t bit = x * bitsPerPixel;
      const std::uint32_t index = (row[bit / 8] >> (8 - bitsPerPixel - bit % 8)) & ((1u << bitsPerPixel) - 1);
      if (index >= palette.size()) return nullptr;
      out[x] = palette[index];
    }
  }
  decoded->bitmap.width = width;
  decoded->bitmap.height = static_cast<int>(rows);
  decoded->bitmap.pixels = decoded->pixels.data();
  return decoded;
}

// Decoded bitmaps by instance and id. A bitmap stays where it is until its
// module's table changes or goes, so callers may keep the pointer.
struct Cache {
  std::mutex mutex;
  std::map<std::pair<Instance, int>, std::unique_ptr<Decoded>> bitmaps;
};

// Never destroyed, like the resource tables: modules unregister while exiting.
Cache& DecodedBitmaps() {
  static Cache& instance = *new Cache;
  return instance;
}

}  // namespace

void ForgetBitmaps(Instance instance) {
  Cache& c = DecodedBitmaps();
  std::lock_guard lock(c.mutex);
  auto first = c.bitmaps.lower_bound({instance, INT_MIN});
  auto last = c.bitmaps.upper_bound({instance, INT_MAX});
  c.bitmaps.erase(first, last);
}

const Bitmap* LoadBitmap(Instance instance, int id) {
  const BitmapResource* resource = FindBitmapResource(instance, id);
  if (!resource) return nullptr;
  Cache& c = DecodedBitmaps();
  std::lock_guard lock(c.mutex);
  std::unique_ptr<Decoded>& cached = c.bitmaps[{instance, id}];
  if (!cached) {
    cached = Decode(resource->data, resource->size);
    if (cached) cached->bitmap.id = id;
  }
  return cached ? &cached->bitmap : nullptr;
}

}  // namespace plat
