// The board model: JSON form, geometry, level files, the undo record.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include <zlib.h>

#include "model/board_json.h"
#include "model/data_game.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "temp_folder.h"

using namespace sudoku;
namespace fs = std::filesystem;

namespace {

DataGame Sample() {
  DataGame g;
  for (int i = 0; i < 81; ++i) {
    DataBlock b;
    // Only the form matters here: rows and columns hold each digit once, but boxes do not, as
    // cells 0 and 19 both get 1. Every third cell is a given.
    b.andNum = (i * 7 + i / 9) % 9 + 1;
    b.canEdit = i % 3 != 0;
    b.num = b.canEdit ? 0 : b.andNum;
    g.blocks.push_back(b);
  }
  g.blocks[1].num = 4;  // a wrong entry
  g.blocks[2].hintNum[0] = g.blocks[2].hintNum[8] = true;
  return g;
}

TEST(BoardJson, ExactFormAndRoundTrip) {
  DataGame g = Sample();
  std::string text = WriteBoardJson(g);
  // Searching backwards from position 0 can match only at the start, so this is a test for the
  // prefix.
  EXPECT_EQ(text.rfind("{\"blocks\":[{\"num\":", 0), 0u);
  EXPECT_EQ(text.find(' '), std::string::npos);
  // Cell 2 has andNum 14 % 9 + 1 = 6 and notes 1 and 9. The match fixes the order of the keys and
  // shows that all nine flags are written.
  EXPECT_NE(text.find("{\"num\":0,\"canEdit\":true,\"andNum\":" + std::to_string(g.blocks[2].andNum) +
                      ",\"hintNum\":[true,false,false,false,false,false,false,false,true]}"),
            std::string::npos);
  DataGame back;
  ASSERT_TRUE(ParseBoardJson(text, back, nullptr));
  EXPECT_EQ(back, g);
  EXPECT_EQ(WriteBoardJson(back), text);
}

TEST(BoardJson, ReaderIsTolerantButRejectsNonBoards) {
  DataGame g;
  // Spaces and unknown keys are accepted, and absent keys take the defaults checked below. One
  // block is enough here; the demand for a full board shows up in ReadLevelFile.
  ASSERT_TRUE(ParseBoardJson(" { \"blocks\" : [ { \"andNum\":3, \"extra\":1 } ] } ", g, nullptr));
  ASSERT_EQ(g.blocks.size(), 1u);
  EXPECT_EQ(g.blocks[0].andNum, 3);
  EXPECT_EQ(g.blocks[0].num, 0);
  EXPECT_TRUE(g.blocks[0].canEdit);

  for (const char* bad : {"", "[]", "{\"blocks\":3}", "{\"blocks\":[1]}", "{\"blocks\":[{\"num\":\"x\"}]}",
                          "{\"blocks\":[{\"hintNum\":[true]}]}", "{\"blocks\":["}) {
    std::string error;
    // The output starts out filled, so finding it empty proves that a failed parse clears it and
    // leaves no old or half-read board.
    DataGame out = Sample();
    EXPECT_FALSE(ParseBoardJson(bad, out, &error)) << bad;
    EXPECT_TRUE(out.blocks.empty()) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

TEST(BoardGeometry, NeighboursOfTheCentre) {
  EXPECT_EQ(BoxOf(40), 4);
  EXPECT_EQ(BoxStartOf(40), 30);
  // Neighbours come in ascending order and leave out the cell itself, hence eight and not nine.
  EXPECT_EQ(BoxNeighbours(40), (std::array<int, 8>{30, 31, 32, 39, 41, 48, 49, 50}));
  EXPECT_EQ(RowNeighbours(40), (std::array<int, 8>{36, 37, 38, 39, 41, 42, 43, 44}));
  EXPECT_EQ(ColNeighbours(40), (std::array<int, 8>{4, 13, 22, 31, 49, 58, 67, 76}));
  for (int i = 0; i < 81; ++i)
    for (int n : BoxNeighbours(i)) EXPECT_EQ(BoxOf(n), BoxOf(i));
}

TEST(LevelFiles, Cycle) {
  // The next level is last + 1 wrapped into the range from 0 to count - 1, also for negative
  // input: -7 gives -6, which wraps to 4. For 2147483647 the sum does not fit an int, and
  // 2147483648 % 500 is 148. A count of 0 gives 0.
  struct {
    int last, count, next;
  } cases[] = {{-1, 10, 0}, {0, 10, 1}, {9, 10, 0}, {12, 10, 3}, {-7, 10, 4}, {2147483647, 500, 148}, {3, 0, 0}};
  for (auto& c : cases) EXPECT_EQ(NextLevel(c.last, c.count), c.next) << c.last << " of " << c.count;
}

TEST(LevelFiles, PathsAndFaults) {
  EXPECT_EQ(LevelResourcePath(0, 0), "Easy/level_0");
  EXPECT_EQ(LevelResourcePath(3, 499), "Expert/level_499");

  fs::path root = test_support::FreshTempFolder("levels");
  fs::create_directories(root / "levels/Easy");
  { std::ofstream(root / "levels/Easy/level_0.json") << WriteBoardJson(Sample()); }
  DataGame short_ = Sample();
  short_.blocks.resize(80);
  { std::ofstream(root / "levels/Easy/level_1.json") << WriteBoardJson(short_); }
  { std::ofstream(root / "levels/Easy/level_2.json") << "not json"; }
  // Each file above is written in a block of its own, so its stream is closed and flushed before
  // the loader reads it.
  plat::ResourceLoader::Get().SetRoot(root.string());

  DataGame g;
  EXPECT_TRUE(ReadLevelFile("Easy/level_0", g));
  EXPECT_EQ(g, Sample());
  plat::SetErrorsToStderr(false);
  // In turn: a board of 80 cells, text that is no JSON, a file that does not exist, and a path
  // with a parent step. The last would lead to the good level, so it is the path itself that is
  // refused.
  for (const char* bad : {"Easy/level_1", "Easy/level_2", "Easy/level_9", "../levels/Easy/level_0"}) {
    std::string error;
    EXPECT_FALSE(ReadLevelFile(bad, g, &error)) << bad;
    EXPECT_NE(error.find(bad), std::string::npos) << error;
  }
  plat::SetErrorsToStderr(true);
  fs::remove_all(root);
}

// Writes the lowest byte first whatever the machine's own order: 258 becomes the bytes 2, 1, 0, 0.
std::string Le(uint32_t v) {
  std::string b;
  for (int k = 0; k < 4; ++k) b.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
  return b;
}

// An entry as the packer writes it: the text's length, then the text deflated with `dictionary`.
std::string Entry(const std::string& text, const std::string& dictionary) {
  // Negative window bits give a raw deflate stream with no zlib header or checksum. Nothing in it
  // names the dictionary, so a reader has to supply the same one.
  z_stream z{};
  deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
  deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(dictionary.data()), static_cast<uInt>(dictionary.size()));
  // The bound is large enough for the whole output, which lets the single deflate call with
  // Z_FINISH complete; the string is then cut to the bytes written.
  std::string out(deflateBound(&z, static_cast<uLong>(text.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  // The prefix counts the plain text, not the compressed bytes. Where an entry ends is known only
  // from the offsets.
  return Le(static_cast<uint32_t>(text.size())) + out;
}

// A pack's bytes: the magic, the count, the dictionary's length, the offsets, the dictionary and
// the entries (`count` and `offsets` as given, to make damaged ones).
std::string Pack(const std::string& magic, uint32_t count, std::vector<uint32_t> offsets, const std::string& dictionary,
                 const std::string& entries) {
  // Offsets count from the start of the entries, and there is one more than there are entries:
  // entry i runs from offset i to offset i + 1.
  std::string bytes = magic + Le(count) + Le(static_cast<uint32_t>(dictionary.size()));
  for (uint32_t v : offsets) bytes += Le(v);
  return bytes + dictionary + entries;
}

TEST(LevelFiles, PacksReadByOffsetAndRefuseDamage) {
  fs::path root = test_support::FreshTempFolder("packs");
  fs::create_directories(root / "levels");
  const std::string dict = "{\"blocks\":[{\"num\":0}]}";
  const std::string a = Entry("{\"blocks\":[{\"num\":1}]}", dict), b = Entry("", dict);
  const uint32_t ab = static_cast<uint32_t>(a.size()), all = static_cast<uint32_t>(a.size() + b.size());
  const std::string good = Pack("SUDOKUZ1", 2, {0, ab, all}, dict, a + b);
  std::string flipped = good;
  // The pack ends with a and then b, so this is the third byte from the end of a.
  flipped[good.size() - b.size() - 3] ^= 0x55;  // inside the first entry's stream
  struct {
    const char* what;
    std::string bytes;
    int index;
    // An entry of no text and a refused read are different results, which is why this is optional
    // and not a plain string.
    std::optional<std::string> entry;
  } cases[] = {
      {"first", good, 0, "{\"blocks\":[{\"num\":1}]}"},
      {"an empty entry", good, 1, ""},
      {"past the count", good, 2, std::nullopt},
      {"negative", good, -1, std::nullopt},
      {"another magic", Pack("SUDOKUZ2", 2, {0, ab, all}, dict, a + b), 0, std::nullopt},
      {"without the dictionary", Pack("SUDOKUZ1", 2, {0, ab, all}, "", a + b), 0, std::nullopt},
      {"a damaged stream", flipped, 0, std::nullopt},
      {"offsets cut short", Pack("SUDOKUZ1", 2, {0, ab}, "", ""), 1, std::nullopt},
      {"data cut short", good.substr(0, good.size() - 1), 1, std::nullopt},
      {"offsets backwards", Pack("SUDOKUZ1", 2, {0, ab, 1}, dict, a + b), 1, std::nullopt},
      {"a span past the end", Pack("SUDOKUZ1", 1, {0, 0xFFFFFF00}, dict, a), 0, std::nullopt},
      {"a huge count", Pack("SUDOKUZ1", 0xFFFFFFFF, {0, ab}, dict, a), 0, std::nullopt},
      {"a length it does not hold", Pack("SUDOKUZ1", 1, {0, ab}, dict, Le(9999) + a.substr(4)), 0, std::nullopt},
      {"no header", "SUDO", 0, std::nullopt},
  };
  // Each case overwrites the same file. Among the damaged ones, a count of 0xFFFFFFFF would wrap
  // to 0 if 1 were added in 32 bits, and the shortened pack lacks only the last byte of entry 1.
  for (auto& c : cases) {
    fs::path file = root / "levels/Easy.pack";
    { std::ofstream(file, std::ios::binary) << c.bytes; }
    EXPECT_EQ(plat::ReadPackEntry(file.string(), c.index), c.entry) << c.what;
  }
  // A packed set is read from its pack, even beside a folder of the same name.
  fs::create_directories(root / "levels/Easy");
  { std::ofstream(root / "levels/Easy/level_0.json") << "from the file"; }
  { std::ofstream(root / "levels/Easy.pack", std::ios::binary) << good; }
  plat::ResourceLoader::Get().SetRoot(root.string());
  EXPECT_EQ(plat::ResourceLoader::Get().ReadLevel("Easy/level_0"), "{\"blocks\":[{\"num\":1}]}");
  // A level name without a number gives no value rather than some entry of the pack.
  EXPECT_EQ(plat::ResourceLoader::Get().ReadLevel("Easy/level_x"), std::nullopt);
  fs::remove_all(root);
}

TEST(LevelFiles, ThePagesPacksHoldTheShippedFilesByteForByte) {
  fs::path data = SUDOKU_DATA_DIR;
  fs::path root = test_support::FreshTempFolder("shipped-packs");
  std::string command = "/usr/bin/python3 " + (data.parent_path() / "scripts/web-levels").string() + " " +
                        (data / "levels").string() + " " + (root / "levels").string();
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  auto& loader = plat::ResourceLoader::Get();
  for (const char* set : {"Easy", "Medium", "Hard", "Expert"}) {
    // The loop has no fixed end: it stops at the first level that neither source has. Because
    // equality is asserted first, a level present in just one of them fails the test.
    for (int i = 0;; ++i) {
      std::string level = std::string(set) + "/level_" + std::to_string(i);
      // There is one shared loader, so its root is switched before each of the two reads.
      loader.SetRoot(data.string());
      auto file = loader.ReadLevel(level);
      loader.SetRoot(root.string());
      auto packed = loader.ReadLevel(level);
      ASSERT_EQ(packed, file) << level;
      if (!file) {
        // Here i is the first missing index, so each set must hold at least levels 0 to 499. This
        // also keeps an empty folder from passing.
        EXPECT_GE(i, 500) << set;
        break;
      }
    }
  }
  fs::remove_all(root);
}

}  // namespace
