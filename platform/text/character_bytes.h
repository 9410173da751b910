// The byte of each UTF-16 unit in a single-byte code page, in blocks of 256
// units: the blocks a page has no character in share one block of zeros, so
// that a page costs a few small blocks rather than 64 KiB a process.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace plat {

// At most 255 blocks: a page of single bytes has fewer characters above ASCII.
class CharacterBytes {
 public:
  // 0 for a unit without a byte of its own.
  unsigned char operator[](char16_t c) const { return blocks_[block_[c >> 8]][c & 0xFF]; }
  void Set(char16_t c, unsigned char byte) {
    std::uint8_t& block = block_[c >> 8];
    if (block == 0) {
      block = static_cast<std::uint8_t>(blocks_.size());
      blocks_.emplace_back();
    }
    blocks_[block][c & 0xFF] = byte;
  }

 private:
  std::array<std::uint8_t, 256> block_{};
  std::vector<std::array<unsigned char, 256>> blocks_ = std::vector<std::array<unsigned char, 256>>(1);
};

}  // namespace plat
