/*
 * Exercises the word-addressed file layer, in which a unit number selects an open file and a word
 * address, counted from 1, is advanced by each successful transfer. Files consist of 1024-byte
 * records: a header whose first word counts the records in use, itself included, then data records
 * of 256 words. Most tests write through the layer, close the unit so that the header and buffers
 * reach the disk, and then inspect the raw bytes or reopen the file. Failures are caught through
 * datafix::refusal, which yields the status. The last test compares long random traffic with a
 * model in memory.
 */
#include "files/wafile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <functional>
#include <map>
#include <random>

#include "datafix.h"
#include "tempdir.h"

namespace {

// Word W of record R (both from 1) as stored on disk.
int32_t diskWord(const std::vector<unsigned char>& b, size_t r, size_t w) {
  // Record 3, word 44 starts at byte 2 * 1024 + 43 * 4 = 2220. Record 1 is the header, so data
  // word 1 is found at record 2, word 1.
  size_t o = (r - 1) * 1024 + (w - 1) * 4;
  // Words are stored low byte first. The top byte is widened to unsigned before the shift, because
  // shifting a value of 128 or more by 24 would not fit a signed int.
  return static_cast<int32_t>(b[o] | (b[o + 1] << 8) | (b[o + 2] << 16) | (uint32_t(b[o + 3]) << 24));
}

class WaFile : public ::testing::Test {
 protected:
  TempDir dir;
  std::string file(const std::string& n) { return dir / n; }
  // Units stay open across tests unless closed, so a failed assertion could otherwise leave one
  // behind for the next test. It also runs before dir is removed.
  void TearDown() override { wafile::closeAll(); }
};

TEST_F(WaFile, LayoutOfThreeRecords) {
  std::vector<int32_t> w(300);
  for (int i = 0; i < 300; ++i) w[i] = 1000 + i;
  WAOPEN(11, file("A.DAT"), 2);
  int32_t wa = 1;
  WAPUTI(11, w.data(), 300, wa);
  EXPECT_EQ(wa, 301);
  WACLOS(11);
  auto b = fileBytes(file("A.DAT"));
  ASSERT_EQ(b.size(), 3u * 1024);
  // Words 1 to 300 need two data records, and the header counts itself as the third.
  EXPECT_EQ(diskWord(b, 1, 1), 3);
  for (size_t k = 2; k <= 256; ++k) EXPECT_EQ(diskWord(b, 1, k), 0);
  EXPECT_EQ(diskWord(b, 2, 1), 1000);     // word 1
  EXPECT_EQ(diskWord(b, 2, 256), 1255);   // word 256
  EXPECT_EQ(diskWord(b, 3, 1), 1256);     // word 257
  EXPECT_EQ(diskWord(b, 3, 44), 1299);    // word 300
  EXPECT_EQ(diskWord(b, 3, 45), 0);       // never written
}

// The starting word address and the number of words. The values sit on and around multiples of
// 256, where a transfer passes from one record to the next.
struct SpanCase {
  int32_t wa, n;
};
class WaSpan : public WaFile, public ::testing::WithParamInterface<SpanCase> {};

// Transfers across record boundaries read back exactly what was written
// and advance WA by N.
TEST_P(WaSpan, RoundTrip) {
  auto c = GetParam();
  std::vector<int32_t> w(c.n), r(c.n, -1);
  // Each word holds its own address, so a misplaced record shows up as a wrong value.
  for (int i = 0; i < c.n; ++i) w[i] = c.wa + i;
  WAOPEN(12, file("S.DAT"), 2);
  int32_t wa = c.wa;
  WAPUTI(12, w.data(), c.n, wa);
  EXPECT_EQ(wa, c.wa + c.n);
  WACLOS(12);
  // Reopening makes the read come from the file and not from what the writing unit had buffered.
  WAOPEN(12, file("S.DAT"), -1);
  wa = c.wa;
  WAGETI(12, r.data(), c.n, wa);
  EXPECT_EQ(wa, c.wa + c.n);
  EXPECT_EQ(r, w);
  WACLOS(12);
  auto b = fileBytes(file("S.DAT"));
  int32_t last = c.wa + c.n - 1;
  // The last word's data record, numbered from 0, plus one to make it a count and one for the
  // header. With wa = 256 and n = 2 the last word is 257, giving 1 + 2 = 3 records or 3072 bytes.
  EXPECT_EQ(b.size(), (size_t((last - 1) / 256) + 2) * 1024);
  EXPECT_EQ(diskWord(b, 1, 1), (last - 1) / 256 + 2);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, WaSpan,
                         ::testing::Values(SpanCase{256, 2}, SpanCase{1, 256}, SpanCase{2, 256}, SpanCase{1, 1},
                                           SpanCase{255, 515}, SpanCase{513, 768}, SpanCase{100, 20000}),
                         [](const auto& i) { return "wa" + std::to_string(i.param.wa) + "n" + std::to_string(i.param.n); });

TEST_F(WaFile, ZeroCountDoesNothing) {
  WAOPEN(1, file("Z.DAT"), 2);
  int32_t wa = 7;
  // The null buffer shows that a count of zero must return before the data is touched.
  WAPUTI(1, nullptr, 0, wa);
  WAGETC(1, nullptr, 0, wa);
  EXPECT_EQ(wa, 7);
  WACLOS(1);
  EXPECT_EQ(fileBytes(file("Z.DAT")).size(), 1024u);
}

TEST_F(WaFile, NewFileWithoutWritesThenReadFails) {
  WAOPEN(12, file("E.DAT"), 2);
  WACLOS(12);
  auto b = fileBytes(file("E.DAT"));
  ASSERT_EQ(b.size(), 1024u);
  for (size_t k = 1; k <= 256; ++k) EXPECT_EQ(diskWord(b, 1, k), 0);
  WAOPEN(12, file("E.DAT"), -1);
  int32_t wa = 1, v = 0;
  std::string msg;
  EXPECT_EQ(datafix::refusal([&] { WAGETI(12, &v, 1, wa); }, &msg), -10);
  // The file promised no words: read from it, it is damaged.
  EXPECT_EQ(msg, "E.DAT CUT SHORT OR DAMAGED: WARW - IO ERROR NO -10 ON LUN 12");
  // A failed read leaves the address where it was.
  EXPECT_EQ(wa, 1);
}

TEST_F(WaFile, PartialRecordKeepsZeros) {
  std::vector<int32_t> w(20, -1), r(256, 7);
  WAOPEN(3, file("P.DAT"), 2);
  // This is word 1125. The four data records before it are never written, yet the file must have
  // its full length and hold zeros around the 20 words.
  int32_t wa = 256 * 4 + 101;  // middle of data record 5
  WAPUTI(3, w.data(), 20, wa);
  // Reads the whole record back while the unit is still open, so the zeros must already be there
  // before anything is closed.
  wa = 256 * 4 + 1;
  WAGETI(3, r.data(), 256, wa);  // from the buffer before close
  WACLOS(3);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(r[i], (i >= 100 && i < 120) ? -1 : 0) << i;
  auto b = fileBytes(file("P.DAT"));
  ASSERT_EQ(b.size(), 6u * 1024);
  EXPECT_EQ(diskWord(b, 1, 1), 6);
  EXPECT_EQ(diskWord(b, 6, 100), 0);
  EXPECT_EQ(diskWord(b, 6, 101), -1);
  EXPECT_EQ(diskWord(b, 6, 121), 0);
}

TEST_F(WaFile, CharactersPackedHighByteFirst) {
  char text[12] = "ABCDEFGHIJ";
  WAOPEN(4, file("C.DAT"), 2);
  int32_t wa = 1;
  WAPUTC(4, text, 10, wa);
  // Ten characters take three words, the last filled up with two blanks.
  EXPECT_EQ(wa, 4);
  WACLOS(4);
  auto b = fileBytes(file("C.DAT"));
  // Bytes on disk: fourth, third, second, first character of each word.
  const char expect[] = "DCBAHGFE  JI";
  // Each word holds its first character in the high byte, and words go to disk low byte first, so
  // each group of four appears reversed. The last word, "IJ" and two blanks, becomes two blanks
  // and "JI".
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[1024]), 12), std::string(expect, 12));
  EXPECT_EQ(diskWord(b, 2, 1), int32_t('A') << 24 | 'B' << 16 | 'C' << 8 | 'D');

  char back[12];
  // The marks reveal a read that stores more than was asked for: the two padding blanks in the
  // file must not reach the caller's buffer.
  std::memset(back, '#', sizeof back);
  WAOPEN(4, file("C.DAT"), -1);
  wa = 1;
  WAGETC(4, back, 10, wa);
  EXPECT_EQ(wa, 4);
  EXPECT_EQ(std::string(back, 10), "ABCDEFGHIJ");
  EXPECT_EQ(back[10], '#');
}

TEST_F(WaFile, LongTextsGoInPieces) {
  std::string t(150, ' ');
  for (int i = 0; i < 150; ++i) t[i] = char('A' + i % 26);
  std::string back(150, '.');
  WAOPEN(5, file("L.DAT"), 2);
  int32_t wa = 3;
  WAPUTC(5, t.data(), 150, wa);
  // A first piece of 100 characters fills exactly 25 words, so the pieces join without padding
  // between them.
  EXPECT_EQ(wa, 3 + 38);  // 25 + 13 words
  wa = 3;
  WAGETC(5, back.data(), 150, wa);
  EXPECT_EQ(back, t);
}

// A counted text is a length word followed by the characters, four to a word. Trailing blanks are
// not stored: five blanks take only the length word, and "LONDON" takes 1 + 2 = 3. The
// 131-character text takes 1 + 33 = 34.
struct CountedCase {
  std::string text;   // written with N = its size
  int32_t readN;      // field length on reading
  std::string expect; // what the field holds afterwards
  int32_t words;      // words taken on disk
};
class WaCounted : public WaFile, public ::testing::WithParamInterface<CountedCase> {};

TEST_P(WaCounted, RoundTrip) {
  auto c = GetParam();
  WAOPEN(6, file("T.DAT"), 2);
  int32_t wa = 1;
  WAPUTS(6, c.text.data(), static_cast<int32_t>(c.text.size()), wa);
  EXPECT_EQ(wa, 1 + c.words);
  // The marker goes directly after the text, through a copy of the address. Reading it at the end
  // proves that WAGETS stepped over the whole text even when the field was too short to hold it.
  int32_t marker = 4242, mwa = wa;
  WAPUTI(6, &marker, 1, mwa);
  std::string back(c.readN, '#');
  wa = 1;
  WAGETS(6, back.data(), c.readN, wa);
  EXPECT_EQ(back, c.expect);
  EXPECT_EQ(wa, 1 + c.words);  // past the whole text even when cut
  int32_t m = 0;
  WAGETI(6, &m, 1, wa);
  EXPECT_EQ(m, 4242);
}

INSTANTIATE_TEST_SUITE_P(Texts, WaCounted,
                         ::testing::Values(CountedCase{"     ", 5, "     ", 1}, CountedCase{"LONDON    ", 10, "LONDON    ", 3},
                                           CountedCase{"LONDON    ", 3, "LON", 3}, CountedCase{"AB", 6, "AB    ", 2},
                                           CountedCase{std::string(130, 'X') + "Y", 140,
                                                       std::string(130, 'X') + "Y" + std::string(9, ' '), 34},
                                           CountedCase{std::string(130, 'X') + "Y", 2, "XX", 34}),
                         [](const auto& i) { return "case" + std::to_string(i.index); });

TEST_F(WaFile, NegativeCountedLengthFails) {
  WAOPEN(6, file("N.DAT"), 2);
  // Puts a negative number where WAGETS expects the length. It must be refused before it is used
  // as a size.
  int32_t wa = 1, bad = -5;
  WAPUTI(6, &bad, 1, wa);
  char t[4];
  wa = 1;
  EXPECT_NE(datafix::refusal([&] { WAGETS(6, t, 4, wa); }), 0);
}

TEST_F(WaFile, DoublesLowWordFirst) {
  double d[2] = {1.5, -2.25e300};
  WAOPEN(7, file("D.DAT"), 2);
  // The first double fills words 255 and 256, the end of one record, and the second begins the
  // next at word 257.
  int32_t wa = 255;
  WAPUTD(7, d, 2, wa);
  EXPECT_EQ(wa, 259);
  WACLOS(7);
  auto b = fileBytes(file("D.DAT"));
  // Copying the eight bytes straight into a double works only if the low word comes first, as on a
  // little-endian host.
  double first;
  std::memcpy(&first, &b[1024 + 254 * 4], 8);  // straddles nothing: words 255, 256
  EXPECT_EQ(first, 1.5);
  double back[2];
  WAOPEN(7, file("D.DAT"), -1);
  wa = 255;
  WAGETD(7, back, 2, wa);
  EXPECT_EQ(back[0], 1.5);
  EXPECT_EQ(back[1], -2.25e300);
}

TEST_F(WaFile, ReadAndUpdateModes) {
  int32_t v[3] = {1, 2, 3};
  WAOPEN(8, file("U.DAT"), 2);
  int32_t wa = 1;
  WAPUTI(8, v, 3, wa);
  WACLOS(8);
  WAOPEN(8, file("U.DAT"), 1);
  // The mark counts records and includes the header, so three words in the first data record give
  // 2.
  EXPECT_EQ(wafile::highWaterMark(8), 2);
  int32_t nine = 9;
  // Word 300 lies in the second data record, so the update must extend the file and raise the mark
  // to 3, while words 1 to 3 keep their values.
  wa = 300;
  WAPUTI(8, &nine, 1, wa);
  WACLOS(8);
  WAOPEN(8, file("U.DAT"), -1);
  int32_t r[3];
  wa = 1;
  WAGETI(8, r, 3, wa);
  EXPECT_EQ(r[2], 3);
  wa = 300;
  WAGETI(8, r, 1, wa);
  EXPECT_EQ(r[0], 9);
  // A read-only unit is never written.
  EXPECT_NE(datafix::refusal([&] { WAPUTI(8, &nine, 1, wa); }), 0);
  WACLOS(8);
  EXPECT_EQ(diskWord(fileBytes(file("U.DAT")), 1, 1), 3);
}

// A new file starts afresh: words of the file it replaces never show through.
TEST_F(WaFile, NewModeDropsOldContents) {
  // Twenty records of a non-zero pattern, longer than the new file will be, so old bytes would be
  // noticed both in the gaps and in the length.
  writeBytes(file("OLD.DAT"), std::vector<unsigned char>(20 * 1024, 0xAB));
  WAOPEN(9, file("OLD.DAT"), 2);
  EXPECT_EQ(wafile::highWaterMark(9), 0);
  int32_t v = 5, wa = 3 * 256 + 1;  // data record 4 only
  WAPUTI(9, &v, 1, wa);
  WACLOS(9);
  auto b = fileBytes(file("OLD.DAT"));
  // The header and four data records, although only the last of the four was written.
  ASSERT_EQ(b.size(), 5u * 1024);
  WAOPEN(9, file("OLD.DAT"), -1);
  std::vector<int32_t> r(3 * 256, 1);
  wa = 1;
  WAGETI(9, r.data(), 3 * 256, wa);
  for (int32_t x : r) ASSERT_EQ(x, 0);
}

TEST_F(WaFile, ScratchIsDeletedAtClose) {
  // In mode 0 the file stands under its own name while the unit is open and goes when it is
  // closed.
  WAOPEN(10, file("SAVE.TMP"), 0);
  int32_t v = 1, wa = 1;
  WAPUTI(10, &v, 1, wa);
  EXPECT_TRUE(std::filesystem::exists(file("SAVE.TMP")));
  WACLOS(10);
  EXPECT_FALSE(std::filesystem::exists(file("SAVE.TMP")));
}

TEST_F(WaFile, OpenFailures) {
  std::string msg;
  // Seven units fill the table, so the eighth open is refused with -200.
  for (int32_t u = 1; u <= 7; ++u) WAOPEN(u, file("F" + std::to_string(u)), 2);
  EXPECT_EQ(datafix::refusal([&] { WAOPEN(8, file("F8"), 2); }, &msg), -200);
  // The message carries the name in a field of 50 characters, so resize cuts a long path or pads a
  // short one to match.
  std::string name50 = file("F8");
  name50.resize(50, ' ');
  EXPECT_EQ(msg, " WAOPEN - IO ERROR OPENING FILE " + name50 + "      -200  -200");
  // Frees a slot, so that the refusals below come from their own causes and not from a full table.
  WACLOS(7);
  EXPECT_EQ(datafix::refusal([&] { WAOPEN(3, file("X"), 2); }), -200);  // unit already open
  EXPECT_EQ(datafix::refusal([&] { WAOPEN(0, file("X"), 2); }), -200);  // unit 0 marks a free slot
  EXPECT_EQ(datafix::refusal([&] { WAOPEN(7, file("MISSING"), -1); }), ENOENT);
  EXPECT_EQ(datafix::refusal([&] { WAOPEN(7, file("MISSING"), 1); }), ENOENT);
  EXPECT_EQ(datafix::refusal([&] { WAOPEN(7, file("X"), 4); }), EINVAL);
  EXPECT_FALSE(wafile::isOpen(7));
  WACLOS(99);  // not open: ignored
}

TEST_F(WaFile, DamagedFilesFailCleanly) {
  writeBytes(file("SHORT.DAT"), std::vector<unsigned char>(100, 0));
  EXPECT_NE(datafix::refusal([&] { WAOPEN(1, file("SHORT.DAT"), -1); }), 0);
  EXPECT_FALSE(wafile::isOpen(1));

  // The header claims five records; the file holds two.
  std::vector<unsigned char> b(2 * 1024, 0);
  b[0] = 5;
  writeBytes(file("CUT.DAT"), b);
  // The open succeeds because the header record itself is complete. The missing data shows only
  // when it is read.
  WAOPEN(1, file("CUT.DAT"), -1);
  std::vector<int32_t> r(256);
  int32_t wa = 1;
  // Words 1 to 256 are in the file and move the address to 257. The next read needs a third
  // record, which the header promises but the file lacks.
  WAGETI(1, r.data(), 256, wa);
  EXPECT_NE(datafix::refusal([&] { WAGETI(1, r.data(), 256, wa); }), 0);
  EXPECT_EQ(wa, 257);
  // Word addresses outside the file are refused, not taken as offsets.
  wa = 0;
  EXPECT_NE(datafix::refusal([&] { WAGETI(1, r.data(), 1, wa); }), 0);
  wa = -300;
  EXPECT_NE(datafix::refusal([&] { WAGETI(1, r.data(), 1, wa); }), 0);
  // Adding the count to this address would overflow a 32-bit integer, so the range check must cope
  // without forming that sum in 32 bits.
  wa = INT32_MAX;
  EXPECT_NE(datafix::refusal([&] { WAGETI(1, r.data(), 2, wa); }), 0);
  // The unit survives its failures and closes normally.
  EXPECT_EQ(datafix::refusal([&] { WACLOS(1); }), 0);
  int32_t v = 1;
  wa = 1;
  // Unit 2 was never opened, which gives the same status as a failed open of a unit.
  EXPECT_EQ(datafix::refusal([&] { WAPUTI(2, &v, 1, wa); }), -200);
}

TEST_F(WaFile, HostRefusalsBecomeStatuses) {
  std::filesystem::create_directory(file("DIR"));
  EXPECT_EQ(datafix::refusal([&] { WAOPEN(2, file("DIR"), 1); }), EISDIR);
  EXPECT_EQ(datafix::refusal([&] { WAOPEN(2, file("DIR"), -1); }), EISDIR);
  // A missing parent directory is reported and not created.
  EXPECT_EQ(datafix::refusal([&] { WAOPEN(2, file("NODIR/X.DAT"), 2); }), ENOENT);
  EXPECT_FALSE(wafile::isOpen(2));
}

TEST_F(WaFile, CloseAllWritesEveryHeader) {
  for (int32_t u : {116, 117, 119}) {
    WAOPEN(u, file("U" + std::to_string(u)), 2);
    // Word 257 is the first of the second data record, so each header must read 3 once closeAll
    // has written it.
    int32_t wa = 257, v = u;
    WAPUTI(u, &v, 1, wa);
  }
  // openUnits returns the number of open units and takes an array for them, given kSlots entries
  // here to have room for a full table.
  int32_t units[wafile::kSlots];
  EXPECT_EQ(wafile::openUnits(units), 3);
  wafile::closeAll();
  EXPECT_EQ(wafile::openUnits(units), 0);
  for (int32_t u : {116, 117, 119}) {
    auto b = fileBytes(file("U" + std::to_string(u)));
    EXPECT_EQ(diskWord(b, 1, 1), 3);
    EXPECT_EQ(diskWord(b, 3, 1), u);
  }
}

// Random transfers on several files at once against an in-memory model,
// with reopening in between: the cache must never lose or mix up a word.
TEST_F(WaFile, RandomTransfersMatchModel) {
  // The fixed seed repeats the same sequence in each run, so a failure can be reproduced.
  std::mt19937 rng(12345);
  const int files = 3;
  // One map for each file, from word address to the last value written there. An address missing
  // from the map was never written and must read as zero.
  std::vector<std::map<int32_t, int32_t>> model(files);
  for (int f = 0; f < files; ++f) WAOPEN(20 + f, file("R" + std::to_string(f)), 2);
  for (int step = 0; step < 3000; ++step) {
    int f = rng() % files;
    int32_t unit = 20 + f;
    // About one transfer in four is long, up to 3000 words or some twelve records, and starts low
    // in the file. The others are short and scattered, which forces records in and out of the
    // cache.
    bool sequentialRun = rng() % 4 == 0;
    int32_t wa = 1 + rng() % (sequentialRun ? 2000 : 40000);
    int32_t n = sequentialRun ? 1 + rng() % 3000 : 1 + rng() % 300;
    if (rng() % 2) {
      std::vector<int32_t> w(n);
      for (int i = 0; i < n; ++i) model[f][wa + i] = w[i] = static_cast<int32_t>(rng());
      WAPUTI(unit, w.data(), n, wa);
    } else {
      // Read only words that lie in records already written.
      int32_t hi = 0;
      for (auto& kv : model[f]) hi = std::max(hi, kv.first);
      if (hi == 0) continue;
      // Rounds up to the end of the last written record, since the rest of that record is readable
      // as zeros. If 300 is the highest word written, top is 512.
      int32_t top = ((hi - 1) / 256 + 1) * 256;
      wa = 1 + static_cast<int32_t>(rng() % top);
      // Shortens the read to end at top; reading past the last record would be refused.
      n = std::min<int32_t>(n, top - wa + 1);
      std::vector<int32_t> r(n);
      int32_t start = wa;
      WAGETI(unit, r.data(), n, wa);
      ASSERT_EQ(wa, start + n);
      for (int i = 0; i < n; ++i) {
        auto it = model[f].find(start + i);
        ASSERT_EQ(r[i], it == model[f].end() ? 0 : it->second) << "file " << f << " word " << start + i;
      }
    }
    if (rng() % 500 == 0) {
      WACLOS(unit);
      // Mode 1 keeps the contents, where mode 2 would start an empty file and break the match with
      // the model.
      WAOPEN(unit, file("R" + std::to_string(f)), 1);
    }
  }
  wafile::closeAll();
  for (int f = 0; f < files; ++f) {
    auto b = fileBytes(file("R" + std::to_string(f)));
    // The map is ordered by address, so its last key is the highest word written. This needs at
    // least one write to each file.
    int32_t hi = model[f].rbegin()->first;
    ASSERT_EQ(diskWord(b, 1, 1), (hi - 1) / 256 + 2);
    // Turns a word address into a disk position: address 257 gives record 3, word 1.
    for (auto& kv : model[f]) ASSERT_EQ(diskWord(b, (kv.first - 1) / 256 + 2, (kv.first - 1) % 256 + 1), kv.second);
  }
}

}  // namespace
