#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "system_fixture.h"

namespace {

std::vector<std::string> ReadAllLines(const std::string& path) {
  std::vector<std::string> lines;
  const Stream stream = ReadFile(path);
  while (!Eof(stream)) lines.push_back(ReadLine(stream));
  EXPECT_EQ(ReadLine(stream), "") << "a read at the end gives an empty line";
  CloseStream(stream);
  return lines;
}

TEST(ReadLineTest, SplitsBytesIntoLines) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"Roses\ngfx/backgrounds/park\n", {"Roses", "gfx/backgrounds/park"}},
      {"Roses\r\n0\r\n", {"Roses", "0"}},
      {"21?512?400", {"21?512?400"}},              // no line end after the last line
      {"a\r\rb\r\n", {"ab"}},                      // every carriage return is dropped
      {std::string("ab\0cd\n", 6), {"ab", "cd"}},  // a zero byte ends a line too
      {"a\n\n", {"a", ""}},
      {"", {}},
  };
  TempDir dir;
  for (const auto& c : cases) {
    EXPECT_EQ(ReadAllLines(dir.Write("case.sav", c.bytes)), c.lines) << "bytes: " << c.bytes;
  }
}

TEST(ReadLineTest, EofOnlyOnceEveryByteIsRead) {
  TempDir dir;
  const Stream stream = ReadFile(dir.Write("garden.sav", "one\r\ntwo\r\n"));
  ASSERT_NE(stream, nullptr);
  EXPECT_FALSE(Eof(stream));
  EXPECT_EQ(ReadLine(stream), "one");
  EXPECT_FALSE(Eof(stream));
  EXPECT_EQ(ReadLine(stream), "two");
  EXPECT_TRUE(Eof(stream)) << "a file as written ends right after its last line";
}

TEST(StreamTest, MissingFilesAndNoStream) {
  TempDir dir;
  EXPECT_EQ(ReadFile(dir / "missing.ini"), nullptr);
  EXPECT_EQ(WriteFile(dir / "no-such-folder/options.ini"), nullptr);
  EXPECT_EQ(ReadLine(nullptr), "");
  EXPECT_TRUE(Eof(nullptr));
  EXPECT_FALSE(WriteLine(nullptr, "x"));
  CloseStream(nullptr);
}

TEST(WriteLineTest, WritesBytesWithCrLf) {
  TempDir dir;
  const std::string path = dir.Write("options.ini", "an older and much longer file\r\n");
  const Stream stream = WriteFile(path);
  ASSERT_NE(stream, nullptr);
  EXPECT_TRUE(WriteLine(stream, "fullScreen=1"));
  EXPECT_TRUE(WriteLine(stream, "Zo\xE9 \xFF"));
  EXPECT_TRUE(WriteLine(stream, ""));
  CloseFile(stream);
  EXPECT_EQ(ReadAll(path), "fullScreen=1\r\nZo\xE9 \xFF\r\n\r\n");
}

TEST(WriteFileTest, ReplacesTheFileOnlyWhenClosed) {
  TempDir dir;
  const std::string path = dir.Write("save1.sav", "Roses\r\n");
  const Stream stream = WriteFile(path);
  ASSERT_NE(stream, nullptr);
  EXPECT_TRUE(WriteLine(stream, "Tulips"));
  EXPECT_EQ(ReadAll(path), "Roses\r\n");
  CloseStream(stream);
  EXPECT_EQ(ReadAll(path), "Tulips\r\n");
  EXPECT_EQ(FileType(path + ".tmp"), FILETYPE_NONE);
}

// A write that does not fit (here: a file-size limit, as a full disk would) must not cost the
// file that was there before.
TEST(WriteFileTest, AFailedWriteKeepsThePreviousFile) {
  TempDir dir;
  const std::string path = dir.Write("save1.sav", "Roses\r\ngfx/backgrounds/park\r\n0\r\n");
  auto saveTooLong = [&path] {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = 16;
    setrlimit(RLIMIT_FSIZE, &limit);
    const Stream stream = WriteFile(path);
    const bool written = WriteLine(stream, std::string(64, 'x'));
    CloseStream(stream);
    std::exit(written ? 1 : 0);
  };
  EXPECT_EXIT(saveTooLong(), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadAll(path), "Roses\r\ngfx/backgrounds/park\r\n0\r\n");
  EXPECT_EQ(FileType(path + ".tmp"), FILETYPE_NONE);
}

// A FIFO would block an open for ever and a device such as /dev/zero never ends: only regular
// files (or links to them) are opened, and the odd entries stay as they were.
TEST(StreamTest, OnlyRegularFilesAreOpened) {
  TempDir dir;
  const std::string fifo = dir / "save1.sav";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/zero", dir / "save2.sav");
  std::filesystem::create_symlink(fifo, dir / "save3.sav");
  std::filesystem::create_directory(dir / "save4.sav");
  const std::string garden = dir.Write("garden.sav", "Roses\r\n");
  std::filesystem::create_symlink(garden, dir / "save5.sav");
  const struct {
    std::string name;
    int fileType, entryType;
  } cases[] = {
      {"save1.sav", FILETYPE_NONE, FILETYPE_OTHER},  {"save2.sav", FILETYPE_NONE, FILETYPE_OTHER},
      {"save3.sav", FILETYPE_NONE, FILETYPE_OTHER},  {"save4.sav", FILETYPE_DIR, FILETYPE_DIR},
      {"missing.sav", FILETYPE_NONE, FILETYPE_NONE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir / c.name;
    EXPECT_EQ(FileType(path), c.fileType);
    EXPECT_EQ(EntryType(path), c.entryType);
    if (c.entryType == FILETYPE_NONE) continue;
    EXPECT_EQ(ReadFile(path), nullptr);
    EXPECT_EQ(WriteFile(path), nullptr);
    EXPECT_EQ(EntryType(path + ".tmp"), FILETYPE_NONE);
  }
  EXPECT_EQ(WriteFile("/dev/full"), nullptr);
  EXPECT_EQ(ReadAllLines(dir / "save5.sav"), std::vector<std::string>{"Roses"}) << "a link to a file is read";
  EXPECT_EQ(EntryType(garden), FILETYPE_FILE);
  EXPECT_EQ(EntryType(dir / "save5.sav"), FILETYPE_OTHER);
}

// Whatever lies on the temporary name is replaced, never written through.
TEST(WriteFileTest, TheTemporaryNameIsNeverFollowed) {
  TempDir dir;
  const std::string elsewhere = dir.Write("elsewhere.txt", "mine");
  const std::string path = dir / "save1.sav";
  std::filesystem::create_symlink(elsewhere, path + ".tmp");
  const Stream stream = WriteFile(path);
  ASSERT_NE(stream, nullptr);
  EXPECT_TRUE(WriteLine(stream, "Roses"));
  EXPECT_TRUE(CloseStream(stream));
  EXPECT_EQ(ReadAll(path), "Roses\r\n");
  EXPECT_EQ(ReadAll(elsewhere), "mine");
  EXPECT_EQ(EntryType(path + ".tmp"), FILETYPE_NONE);
  // A folder on the name cannot be replaced: nothing can be written.
  std::filesystem::create_directory(path + ".tmp");
  EXPECT_EQ(WriteFile(path), nullptr);
  EXPECT_EQ(ReadAll(path), "Roses\r\n");
}

TEST(CloseFilesTest, ReplacesEveryFileOrNone) {
  TempDir dir;
  const std::string picture = dir.Write("save1.png", "old picture");
  const std::string garden = dir.Write("save1.sav", "old garden");
  const auto write = [](const std::string& path, const std::string& line) {
    const Stream stream = WriteFile(path);
    WriteLine(stream, line);
    return stream;
  };
  // One of the two did not open: neither replaces its file, and no temporary file stays.
  EXPECT_FALSE(CloseFiles({write(picture, "new picture"), nullptr}));
  EXPECT_EQ(ReadAll(picture), "old picture");
  EXPECT_EQ(EntryType(picture + ".tmp"), FILETYPE_NONE);
  // A stream dropped unclosed replaces nothing either.
  write(garden, "dropped");
  EXPECT_EQ(ReadAll(garden), "old garden");
  EXPECT_EQ(EntryType(garden + ".tmp"), FILETYPE_NONE);

  EXPECT_TRUE(CloseFiles({write(picture, "new picture"), write(garden, "new garden")}));
  EXPECT_EQ(ReadAll(picture), "new picture\r\n");
  EXPECT_EQ(ReadAll(garden), "new garden\r\n");
  EXPECT_EQ(EntryType(picture + ".tmp"), FILETYPE_NONE);
  EXPECT_EQ(EntryType(garden + ".tmp"), FILETYPE_NONE);
}

TEST(PathPiecesTest, WorkOnTheLastElementOnly) {
  struct Case {
    std::string path, ext, stripExt, stripDir, stripAll;
  };
  const Case cases[] = {
      {"/home/u/data/save12.sav", "sav", "/home/u/data/save12", "save12.sav", "save12"},
      {"sfx/plac/birds.ogg", "ogg", "sfx/plac/birds", "birds.ogg", "birds"},
      {"pelwyn.app/contents/data", "", "pelwyn.app/contents/data", "data", "data"},
      {"gfx/backgrounds/park", "", "gfx/backgrounds/park", "park", "park"},
      {"archive.tar.gz", "gz", "archive.tar", "archive.tar.gz", "archive.tar"},
      {"sfx/wioska/..", "", "sfx/wioska/.", "..", "."},
      {"b.OGG", "OGG", "b", "b.OGG", "b"},
      {"", "", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ExtractExt(c.path), c.ext);
    EXPECT_EQ(StripExt(c.path), c.stripExt);
    EXPECT_EQ(StripDir(c.path), c.stripDir);
    EXPECT_EQ(StripAll(c.path), c.stripAll);
  }
}

TEST(ReadDirTest, ListsEveryEntryWithDotAndDotDot) {
  TempDir dir;
  dir.Write("a.ogg", "x");
  dir.Write("sub/b.ogg", "x");
  const Dir listing = ReadDir(dir.path());
  ASSERT_NE(listing, nullptr);
  std::vector<std::string> names;
  for (std::string name = NextFile(listing); !name.empty(); name = NextFile(listing)) names.push_back(name);
  EXPECT_EQ(NextFile(listing), "") << "stays exhausted";
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".", "..", "a.ogg", "sub"}));
  CloseDir(listing);
  EXPECT_EQ(NextFile(listing), "") << "a closed listing gives nothing";
}

TEST(ReadDirTest, MissingFolderGivesNone) {
  TempDir dir;
  EXPECT_EQ(ReadDir(dir / "sfx/nothing"), nullptr);
  EXPECT_EQ(NextFile(nullptr), "");
  CloseDir(nullptr);
}

TEST(FolderTest, FileTypeCreateAndDelete) {
  TempDir dir;
  const std::string file = dir.Write("save1.sav", "Roses\r\n");
  EXPECT_EQ(FileType(file), FILETYPE_FILE);
  EXPECT_EQ(FileType(dir.path()), FILETYPE_DIR);
  EXPECT_EQ(FileType(dir / "save2.sav"), FILETYPE_NONE);

  const std::string deep = dir / "Library/Preferences/tolmera/pelwyn/data";
  EXPECT_FALSE(CreateDir(deep)) << "without recursion a missing parent is not made";
  EXPECT_TRUE(CreateDir(deep, true));
  EXPECT_EQ(FileType(deep), FILETYPE_DIR);
  EXPECT_TRUE(CreateDir(deep, true)) << "an existing folder counts as made";

  EXPECT_FALSE(DeleteFile(deep)) << "folders are not deleted";
  EXPECT_TRUE(DeleteFile(file));
  EXPECT_EQ(FileType(file), FILETYPE_NONE);
  EXPECT_FALSE(DeleteFile(file));
}

TEST(FolderTest, CopyDirCopiesNestedFolders) {
  TempDir dir;
  dir.Write("data/options.ini", "fullScreen=0\r\n");
  dir.Write("data/examples/save1.sav", "Roses\r\n");
  dir.Write("data/examples/thumbs/save1.png", "png");
  dir.Write("target/options.ini", "old");
  for (const std::string target : {"new/user/data", "target"}) {
    SCOPED_TRACE(target);
    EXPECT_TRUE(CopyDir(dir / "data", dir / target));
    EXPECT_EQ(ReadAll(dir / (target + "/options.ini")), "fullScreen=0\r\n");
    EXPECT_EQ(ReadAll(dir / (target + "/examples/save1.sav")), "Roses\r\n");
    EXPECT_EQ(ReadAll(dir / (target + "/examples/thumbs/save1.png")), "png");
  }
  EXPECT_FALSE(CopyDir(dir / "missing", dir / "elsewhere"));
  EXPECT_EQ(FileType(dir / "elsewhere"), FILETYPE_NONE);
}

TEST(FolderTest, ChangeDirMovesTheCurrentDirectory) {
  TempDir dir;
  dir.Write("pelwyn.app/contents/gfx/a.png", "x");
  const std::string before = CurrentDir();
  ASSERT_TRUE(ChangeDir(dir.path()));
  EXPECT_TRUE(ChangeDir("pelwyn.app/contents/"));
  EXPECT_EQ(FileType("gfx/a.png"), FILETYPE_FILE);
  EXPECT_EQ(CurrentDir(), std::filesystem::canonical(dir / "pelwyn.app/contents").string());
  EXPECT_FALSE(ChangeDir("no-such-folder"));
  ASSERT_TRUE(ChangeDir(before));
}

}  // namespace
