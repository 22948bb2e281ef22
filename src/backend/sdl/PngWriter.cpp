/*
 * Encodes RGB rows as a PNG in memory, then puts it on disk through a temporary file. WriteRgb
 * compresses the rows as one zlib stream and has PutChunk wrap each part in PNG's framing.
 * Encoding finishes before a file is opened, so a compression failure leaves the disk untouched.
 */
#include "backend/sdl/PngWriter.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace engine::sdl {
namespace {

// PNG stores integers with the highest byte first, whatever the machine's own order: 258 becomes
// 0, 0, 1, 2.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

// A chunk: length, type, data, and the CRC of type and data.
void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::uint8_t* data,
              std::size_t size) {
  PutU32(out, static_cast<std::uint32_t>(size));
  // Remembers where the type begins, because the CRC leaves out the length field before it; the 4
  // added to size below is the type itself.
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + size);
  const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(size + 4));
  PutU32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

bool PngWriter::WriteRgb(const std::string& path, int width, int height, const std::uint8_t* rgb,
                         std::size_t stride, std::string& error) {
  if (width <= 0 || height <= 0 || !rgb) {
    error = "an image of " + std::to_string(width) + "x" + std::to_string(height) + " pixels cannot be saved";
    return false;
  }
  // Rows behind a filter byte of 0 (none), then deflated.
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
  std::vector<std::uint8_t> raw;
  // Each row grows by its filter byte: a 2x2 image has rows of 6 + 1 bytes, 14 in all.
  raw.reserve((rowBytes + 1) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    const std::uint8_t* row = rgb + stride * static_cast<std::size_t>(y);
    raw.insert(raw.end(), row, row + rowBytes);
  }
  // packedSize goes into compress2 as the buffer's capacity and comes back as the bytes used. The
  // IDAT chunk must therefore take packedSize, not packed.size(), which stays at the worst case.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) {
    error = "the image could not be compressed";
    return false;
  }

  std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<std::uint8_t> header;
  PutU32(header, static_cast<std::uint32_t>(width));
  PutU32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filters, no interlace
  PutChunk(file, "IHDR", header.data(), header.size());
  PutChunk(file, "IDAT", packed.data(), packedSize);
  // IEND carries no data, so it adds 12 bytes: length, type and CRC.
  PutChunk(file, "IEND", nullptr, 0);

  // Written beside the target, then moved over it.
  const std::string temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = "cannot write " + path + ": " + std::strerror(errno);
      return false;
    }
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // Buffered bytes may fail to reach the disk only at this point, so the stream is closed before
    // its state is tested, and before the rename.
    out.close();
    if (!out) {
      error = "cannot write " + path + ": " + std::strerror(errno);
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code ec;
  // The temporary file sits in the target's own directory, so the rename need not cross file
  // systems and replaces an existing file in one step.
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    error = "cannot write " + path + ": " + ec.message();
    // This call overwrites ec, so the message has to be built before it.
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace engine::sdl
