#include "platform/prefs_pages.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace plat {

namespace {

using Bytes = std::vector<unsigned char>;

Bytes ReadAll(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

uint32_t Be32(const unsigned char* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
uint32_t Be16(const unsigned char* p) { return uint32_t(p[0]) << 8 | p[1]; }

bool ValidPageSize(uint32_t n) { return n >= 512 && n <= 65536 && (n & (n - 1)) == 0; }

// A varint of the file format at p (at most 9 bytes before end); false when it runs past end.
bool Varint(const unsigned char*& p, const unsigned char* end, uint64_t& out) {
  out = 0;
  for (int i = 0; i < 9; ++i) {
    if (p >= end) return false;
    unsigned char c = *p++;
    if (i == 8) {
      out = out << 8 | c;
      return true;
    }
    out = out << 7 | (c & 0x7f);
    if (!(c & 0x80)) return true;
  }
  return true;
}

// The pages of the database as its readers see them: the main file's, replaced by the frames of
// committed transactions in the write-ahead log (checked by their salts and checksums).
struct Pages {
  uint32_t size = 4096;   // page size
  uint32_t usable = 4096;  // without the reserved bytes at the end of each page
  Bytes main, wal;
  std::map<uint32_t, const unsigned char*> fromLog;
  uint32_t count = 0;

  const unsigned char* Page(uint32_t number) const {
    if (number == 0 || number > count) return nullptr;
    if (auto it = fromLog.find(number); it != fromLog.end()) return it->second;
    size_t at = size_t(number - 1) * size;
    return at + size <= main.size() ? main.data() + at : nullptr;
  }
};

void ReadLog(Pages& pages) {
  const Bytes& w = pages.wal;
  if (w.size() < 32) return;
  uint32_t magic = Be32(w.data());
  if ((magic & ~1u) != 0x377f0682 || Be32(w.data() + 8) != pages.size) return;
  bool bigEndian = magic & 1;
  auto word = [bigEndian](const unsigned char* p) {
    return bigEndian ? Be32(p) : uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
  };
  uint32_t s0 = 0, s1 = 0;
  auto sum = [&](const unsigned char* p, size_t n) {
    for (size_t i = 0; i + 8 <= n; i += 8) {
      s0 += word(p + i) + s1;
      s1 += word(p + i + 4) + s0;
    }
  };
  sum(w.data(), 24);
  if (s0 != Be32(w.data() + 24) || s1 != Be32(w.data() + 28)) return;
  std::map<uint32_t, const unsigned char*> uncommitted;
  for (size_t at = 32; at + 24 + pages.size <= w.size(); at += 24 + pages.size) {
    const unsigned char* frame = w.data() + at;
    if (std::memcmp(frame + 8, w.data() + 16, 8) != 0) break;  // salts of an older log
    sum(frame, 8);
    sum(frame + 24, pages.size);
    if (s0 != Be32(frame + 16) || s1 != Be32(frame + 20)) break;
    uncommitted[Be32(frame)] = frame + 24;
    if (uint32_t committedSize = Be32(frame + 4)) {
      for (const auto& [number, page] : uncommitted) pages.fromLog[number] = page;
      uncommitted.clear();
      // The size the commit gives, but never past the pages there are (a damaged log may say
      // anything).
      uint32_t there = std::max(pages.count, pages.fromLog.rbegin()->first);
      pages.count = std::min(committedSize, there);
    }
  }
}

// The free list's pages: they may still hold the cells of rows deleted long ago.
std::set<uint32_t> FreePages(const Pages& pages, const unsigned char* header) {
  std::set<uint32_t> free;
  uint32_t trunk = Be32(header + 32);
  std::set<uint32_t> seen;
  while (trunk && seen.insert(trunk).second) {
    const unsigned char* t = pages.Page(trunk);
    if (!t) break;
    free.insert(trunk);
    uint32_t leaves = Be32(t + 4);
    for (size_t i = 0; i < leaves && 8 + 4 * (i + 1) <= pages.usable; ++i) free.insert(Be32(t + 8 + 4 * i));
    trunk = Be32(t);
  }
  return free;
}

// The payload of the cell at `cell`, gathered from its page and its overflow pages.
bool Payload(const Pages& pages, const unsigned char* cell, const unsigned char* pageEnd, Bytes& out) {
  const unsigned char* p = cell;
  uint64_t size = 0, rowid = 0;
  if (!Varint(p, pageEnd, size) || !Varint(p, pageEnd, rowid) || size > (1u << 24)) return false;
  const uint64_t u = pages.usable, maxLocal = u - 35, minLocal = (u - 12) * 32 / 255 - 23;
  uint64_t local = size;
  if (size > maxLocal) {
    uint64_t k = minLocal + (size - minLocal) % (u - 4);
    local = k <= maxLocal ? k : minLocal;
  }
  if (p + local > pageEnd || (local < size && p + local + 4 > pageEnd)) return false;
  out.assign(p, p + local);
  uint32_t next = local < size ? Be32(p + local) : 0;
  std::set<uint32_t> seen;
  while (out.size() < size) {
    const unsigned char* o = pages.Page(next);
    if (!o || !seen.insert(next).second) return false;
    size_t take = std::min<uint64_t>(size - out.size(), u - 4);
    out.insert(out.end(), o + 4, o + 4 + take);
    next = Be32(o);
  }
  return true;
}

// The column of serial type `serial` at `body` (moved past it); false when it runs past `end`
// or is a blob (no column of the store holds one).
bool ReadColumn(uint64_t serial, const unsigned char*& body, const unsigned char* end, StoredColumn& out) {
  static const int kIntBytes[] = {0, 1, 2, 3, 4, 6, 8};
  if (serial == 0) return true;  // NULL
  if (serial == 8 || serial == 9) {
    out = static_cast<int64_t>(serial - 8);
    return true;
  }
  if (serial >= 1 && serial <= 7) {
    int bytes = serial == 7 ? 8 : kIntBytes[serial];
    if (end - body < bytes) return false;
    uint64_t v = 0;
    for (int b = 0; b < bytes; ++b) v = v << 8 | body[b];
    if (serial == 7) {
      double d = 0;
      std::memcpy(&d, &v, sizeof d);
      out = d;
    } else {
      if (bytes < 8 && (body[0] & 0x80)) v |= ~uint64_t(0) << (8 * bytes);  // negative: extend the sign
      out = static_cast<int64_t>(v);
    }
    body += bytes;
    return true;
  }
  if (serial < 13 || serial % 2 == 0) return false;
  uint64_t len = (serial - 13) / 2;
  if (len > uint64_t(end - body)) return false;
  out = std::string(reinterpret_cast<const char*>(body), len);
  body += len;
  return true;
}

// A record of exactly three columns: a text key, a text type and a value.
bool StoreRow(const Bytes& record, PageRow& row) {
  const unsigned char* p = record.data();
  const unsigned char* end = p + record.size();
  uint64_t headerSize = 0;
  if (!Varint(p, end, headerSize) || headerSize > record.size()) return false;
  const unsigned char* headerEnd = record.data() + headerSize;
  uint64_t types[3];
  int n = 0;
  while (p < headerEnd) {
    if (n == 3 || !Varint(p, headerEnd, types[n])) return false;
    ++n;
  }
  if (n != 3) return false;
  const unsigned char* body = headerEnd;
  StoredColumn columns[3];
  for (int i = 0; i < 3; ++i)
    if (!ReadColumn(types[i], body, end, columns[i])) return false;
  auto* key = std::get_if<std::string>(&columns[0]);
  auto* type = std::get_if<std::string>(&columns[1]);
  if (!key || !type) return false;
  auto value = PrefValueOf(*type, columns[2]);
  if (!value) return false;
  row.key = *key;
  row.value = std::move(*value);
  return true;
}

// The rows of page `number` when it is a leaf page of a table.
void ReadLeaf(const Pages& pages, uint32_t number, std::vector<PageRow>& rows) {
  const unsigned char* page = pages.Page(number);
  if (!page) return;
  const unsigned char* head = page + (number == 1 ? 100 : 0);
  if (head[0] != 0x0d) return;
  const unsigned char* end = page + pages.usable;
  uint32_t cells = Be16(head + 3);
  Bytes payload;
  for (size_t i = 0; i < cells && head + 8 + 2 * (i + 1) <= end; ++i) {
    uint32_t offset = Be16(head + 8 + 2 * i);
    if (offset < 8 || page + offset >= end) continue;
    PageRow row;
    if (Payload(pages, page + offset, end, payload) && StoreRow(payload, row)) rows.push_back(std::move(row));
  }
}

}  // namespace

std::vector<PageRow> ReadRowsFromPages(const std::string& file) {
  return ReadRowsFromPageBytes(ReadAll(file), ReadAll(file + "-wal"));
}

std::vector<PageRow> ReadRowsFromPageBytes(std::vector<unsigned char> main, std::vector<unsigned char> log) {
  std::vector<PageRow> rows;
  Pages pages;
  pages.main = std::move(main);
  pages.wal = std::move(log);
  if (pages.main.size() < 100) return rows;
  const unsigned char* header = pages.main.data();
  uint32_t size = Be16(header + 16);
  if (size == 1) size = 65536;
  if (!ValidPageSize(size) && pages.wal.size() >= 32) size = Be32(pages.wal.data() + 8);
  if (!ValidPageSize(size)) size = 4096;  // what the game's files use
  pages.size = size;
  pages.usable = size - (header[20] < size / 2 ? header[20] : 0);
  pages.count = static_cast<uint32_t>(pages.main.size() / size);
  ReadLog(pages);
  if (const unsigned char* first = pages.Page(1)) header = first;  // the log's header is newer
  std::set<uint32_t> free = FreePages(pages, header);
  for (uint32_t number = 1; number <= pages.count; ++number)
    if (!free.count(number)) ReadLeaf(pages, number, rows);
  return rows;
}

}  // namespace plat
