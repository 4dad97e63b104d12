/*
 * Reads the game's text resources, as plain files or as entries of a pack. ReadLevel chooses
 * between the two: a numbered level whose set has a pack is cut out of it by ReadPackEntry, and
 * other levels go to ReadFile. Failures come back as nullopt rather than as partial text. SetRoot
 * has to run before the first read, since its folder prefixes the paths.
 */
#include "platform/resources.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include <zlib.h>

namespace plat {

std::optional<std::string> ReadFile(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  std::string text;
  char buf[16384];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  // The loop ends at the end of the file and on an error alike, and ferror tells them apart. An
  // empty file gives an empty string, not nullopt.
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return std::nullopt;
  return text;
}

namespace {

constexpr char kPackMagic[8] = {'S', 'U', 'D', 'O', 'K', 'U', 'Z', '1'};
constexpr uint32_t kMaxEntry = 1 << 20;  // a level file is about 8 KB

bool ReadAt(std::FILE* f, uint64_t offset, void* out, size_t size) {
  return offset <= 0x7FFFFFFF && std::fseek(f, static_cast<long>(offset), SEEK_SET) == 0 &&
         std::fread(out, 1, size, f) == size;
}

// Bytes are widened before the shift, so a high top byte cannot run into the sign of an int. 01 02
// 00 00 gives 1 + 2 * 256 = 513.
uint32_t LittleEndian(const unsigned char* b) {
  return b[0] | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) | (uint32_t{b[3]} << 24);
}

// A raw deflate stream made with `dictionary`, inflated to exactly `size` bytes.
std::optional<std::string> Inflate(const std::string& packed, const std::string& dictionary, uint32_t size) {
  z_stream z{};
  // Negative window bits mean a raw stream, which has no header or checksum; the end-of-stream and
  // size tests below stand in for them.
  if (inflateInit2(&z, -15) != Z_OK) return std::nullopt;
  std::string text(size, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  z.avail_in = static_cast<uInt>(packed.size());
  z.next_out = reinterpret_cast<Bytef*>(text.data());
  z.avail_out = size;
  bool ok = inflateSetDictionary(&z, reinterpret_cast<const Bytef*>(dictionary.data()),
                                 static_cast<uInt>(dictionary.size())) == Z_OK &&
            inflate(&z, Z_FINISH) == Z_STREAM_END && z.total_out == size;
  inflateEnd(&z);
  if (!ok) return std::nullopt;
  return text;
}

}  // namespace

// A pack holds 8 magic bytes, the entry count, the dictionary size, count + 1 offsets, the
// dictionary and then the entries; numbers are 4 bytes each. Offsets count from the end of the
// dictionary, and an entry is its inflated size followed by its deflate stream. With 3 entries,
// the span of entry 1 is read at 16 + 4 = 20 and the dictionary starts at 16 + 16 = 32.
std::optional<std::string> ReadPackEntry(const std::string& packPath, int index) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(packPath.c_str(), "rb"), std::fclose);
  if (!f || index < 0 || std::fseek(f.get(), 0, SEEK_END) != 0) return std::nullopt;
  long fileSize = std::ftell(f.get());
  unsigned char head[16];
  if (fileSize < 0 || !ReadAt(f.get(), 0, head, sizeof head) || std::memcmp(head, kPackMagic, 8) != 0)
    return std::nullopt;
  uint32_t count = LittleEndian(head + 8), dictSize = LittleEndian(head + 12);
  unsigned char span[8];
  // The extra offset at the end of the table lets the last entry read its end like the others.
  if (static_cast<uint32_t>(index) >= count || dictSize > 32768 || !ReadAt(f.get(), 16 + 4 * uint64_t(index), span, 8))
    return std::nullopt;
  uint64_t dictAt = 16 + 4 * (uint64_t{count} + 1);
  uint32_t begin = LittleEndian(span), end = LittleEndian(span + 4);
  uint64_t at = dictAt + dictSize + begin;
  // Everything read lies inside the file: a damaged index makes no allocation up.
  if (end < begin + 4 || end - begin > kMaxEntry || at + (end - begin) > static_cast<uint64_t>(fileSize))
    return std::nullopt;
  std::string dictionary(dictSize, '\0'), entry(end - begin, '\0');
  if (!ReadAt(f.get(), dictAt, dictionary.data(), dictSize) || !ReadAt(f.get(), at, entry.data(), entry.size()))
    return std::nullopt;
  uint32_t size = LittleEndian(reinterpret_cast<const unsigned char*>(entry.data()));
  if (size > kMaxEntry) return std::nullopt;
  return Inflate(entry.substr(4), dictionary, size);
}

ResourceLoader& ResourceLoader::Get() {
  static ResourceLoader r;
  return r;
}

void ResourceLoader::SetRoot(std::string dataRoot) { root_ = std::move(dataRoot); }

std::string ResourceLoader::LevelFilePath(const std::string& resourcePath) const {
  return root_ + "/levels/" + resourcePath + ".json";
}

std::optional<std::string> ResourceLoader::ReadLevel(const std::string& resourcePath) const {
  // Resource paths come from the game itself; refuse anything that would leave the folder.
  if (resourcePath.find("..") != std::string::npos) return std::nullopt;
  // "Set/level_N": entry N of levels/Set.pack when the set is packed.
  size_t slash = resourcePath.find("/level_");
  if (slash != std::string::npos && slash > 0) {
    std::string number = resourcePath.substr(slash + 7);
    // At most eight digits, so std::stoi cannot overflow. "Easy/level_12" gives 12 and Easy.pack;
    // a name without a plain number is read as a .json file.
    if (!number.empty() && number.size() < 9 && number.find_first_not_of("0123456789") == std::string::npos) {
      std::string pack = root_ + "/levels/" + resourcePath.substr(0, slash) + ".pack";
      if (std::FILE* f = std::fopen(pack.c_str(), "rb")) {
        std::fclose(f);
        // Once the pack opens, its answer is final: a missing entry does not fall back to the
        // .json file.
        return ReadPackEntry(pack, std::stoi(number));
      }
    }
  }
  return ReadFile(LevelFilePath(resourcePath));
}

std::optional<std::string> ResourceLoader::ReadText(const std::string& relativePath) const {
  if (relativePath.find("..") != std::string::npos) return std::nullopt;
  return ReadFile(root_ + "/" + relativePath);
}

}  // namespace plat
