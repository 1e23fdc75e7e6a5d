#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing.h"
#include "system_fixture.h"

namespace fs = std::filesystem;

namespace {

// The regular files of the folder with their bytes.
std::map<std::string, std::string> FilesIn(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    files[entry.path().filename().string()] = ReadAll(entry.path().string());
  }
  return files;
}

// The temporary name the nth try of this process's WriteFile takes.
std::string TemporaryOf(const std::string& path, int n = 1) {
  return path + "." + std::to_string(getpid()) + "-" + std::to_string(n) + ".tmp";
}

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
  EXPECT_EQ(FileType(TemporaryOf(path)), FILETYPE_FILE);
  CloseStream(stream);
  EXPECT_EQ(ReadAll(path), "Tulips\r\n");
  EXPECT_EQ(FilesIn(dir.path()).size(), 1u) << "no temporary file stays";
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
  EXPECT_EQ(FilesIn(dir.path()).size(), 1u) << "no temporary file stays";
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
    EXPECT_EQ(EntryType(TemporaryOf(path)), FILETYPE_NONE);
  }
  EXPECT_EQ(WriteFile("/dev/full"), nullptr);
  EXPECT_EQ(ReadAllLines(dir / "save5.sav"), std::vector<std::string>{"Roses"}) << "a link to a file is read";
  EXPECT_EQ(EntryType(garden), FILETYPE_FILE);
  EXPECT_EQ(EntryType(dir / "save5.sav"), FILETYPE_OTHER);
}

// A temporary name is always new: whatever already has it (another writer's file, a link) is
// neither written through nor removed, and the next name is taken.
TEST(WriteFileTest, TheTemporaryNameIsAlwaysANewOne) {
  TempDir dir;
  const std::string elsewhere = dir.Write("elsewhere.txt", "mine");
  const std::string path = dir / "save1.sav";
  fs::create_symlink(elsewhere, TemporaryOf(path, 1));
  const std::string others =
      dir.Write(fs::path(TemporaryOf(path, 2)).filename().string(), "another writer's");
  const Stream stream = WriteFile(path);
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(ReadAll(TemporaryOf(path, 3)), "");
  EXPECT_TRUE(WriteLine(stream, "Roses"));
  EXPECT_TRUE(CloseStream(stream));
  EXPECT_EQ(ReadAll(path), "Roses\r\n");
  EXPECT_EQ(ReadAll(elsewhere), "mine");
  EXPECT_TRUE(fs::is_symlink(TemporaryOf(path, 1)));
  EXPECT_EQ(ReadAll(others), "another writer's");
  EXPECT_EQ(EntryType(TemporaryOf(path, 3)), FILETYPE_NONE);
}

// A garden's pair as CloseFiles writes it: the folder's files after a write of "new" over "old".
class PairTest : public ::testing::Test {
 protected:
  TempDir dir;
  const std::string picture = dir / "save1.png";
  const std::string garden = dir / "save1.sav";
  const std::map<std::string, std::string> oldPair = {{"save1.png", "old picture"},
                                                      {"save1.sav", "old garden"}};
  const std::map<std::string, std::string> newPair = {{"save1.png", "new picture\r\n"},
                                                      {"save1.sav", "new garden\r\n"}};

  void SetUp() override {
    WriteAll(picture, "old picture");
    WriteAll(garden, "old garden");
  }
  void TearDown() override {
    testing_hooks::PlanFileFault("");
    testing_hooks::LogFileCalls(false);
  }

  static Stream Written(const std::string& path, const std::string& line) {
    const Stream stream = WriteFile(path);
    WriteLine(stream, line);
    return stream;
  }
  bool WritePair(std::string* failed = nullptr) {
    return CloseFiles({Written(picture, "new picture"), Written(garden, "new garden")}, failed);
  }
  // The calls of a write of the pair, "<kind>:<nth of that kind>", with the call's path.
  std::vector<std::pair<std::string, std::string>> Calls() {
    testing_hooks::LogFileCalls(true);
    EXPECT_TRUE(WritePair());
    std::vector<std::pair<std::string, std::string>> calls;
    std::map<std::string, int> counts;
    for (const auto& call : testing_hooks::TakeFileCalls()) {
      const std::string kind = call.substr(0, call.find(' '));
      calls.emplace_back(kind + ":" + std::to_string(++counts[kind]), call.substr(call.find(' ') + 1));
    }
    testing_hooks::LogFileCalls(false);
    SetUp();
    return calls;
  }
};

TEST_F(PairTest, ReplacesEveryFileOrNone) {
  // One of the two did not open: neither replaces its file, and no temporary file stays.
  EXPECT_FALSE(CloseFiles({Written(picture, "new picture"), nullptr}));
  EXPECT_EQ(FilesIn(dir.path()), oldPair);
  // A stream dropped unclosed replaces nothing either.
  Written(garden, "dropped");
  EXPECT_EQ(FilesIn(dir.path()), oldPair);
  EXPECT_TRUE(WritePair());
  EXPECT_EQ(FilesIn(dir.path()), newPair);
}

// Each file is complete and synced before the record commits them; the thumbnail replaces its
// file before the garden file does; the record goes last.
TEST_F(PairTest, TheRecordCommitsSyncedFilesAndGoesLast) {
  std::vector<std::string> calls;
  for (const auto& [call, path] : Calls()) calls.push_back(call.substr(0, call.find(':')) + " " + path);
  const auto at = [&calls](const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) - calls.begin();
  };
  const std::string record = TemporaryOf(picture).substr(0, TemporaryOf(picture).size() - 4) + ".commit";
  const auto commit = at("rename " + TemporaryOf(record) + " " + record);
  ASSERT_LT(commit, calls.size());
  for (const std::string& path : {picture, garden}) {
    const std::string temporary = TemporaryOf(path);
    EXPECT_LT(at("sync " + temporary), at("close " + temporary)) << path;
    EXPECT_LT(at("close " + temporary), commit) << path;
    EXPECT_LT(commit, at("rename " + temporary + " " + path)) << path;
  }
  const auto pictureRenamed = at("rename " + TemporaryOf(picture) + " " + picture);
  const auto gardenRenamed = at("rename " + TemporaryOf(garden) + " " + garden);
  EXPECT_LT(pictureRenamed, gardenRenamed);
  // The commit, and then the replacements, last through a power cut only once the folder is
  // synced: before the first file replaces its own, and before the record goes.
  const std::string folderSync = "sync " + dir.path();
  const auto syncedAfter = [&](std::size_t from) {
    return std::find(calls.begin() + from, calls.end(), folderSync) - calls.begin();
  };
  EXPECT_LT(syncedAfter(commit), pictureRenamed);
  EXPECT_LT(syncedAfter(gardenRenamed), calls.size() - 1);
  EXPECT_EQ(calls.back(), "unlink " + record);
}

// A failed call anywhere: up to the first file's replacement the old pair stays, with the
// failed file named; after it the new pair is there once FinishWrites has run. Never a mix,
// and nothing else is left.
TEST_F(PairTest, AFailedCallAnywhereLeavesTheOldPairOrTheNew) {
  const auto calls = Calls();
  const auto firstReplaced =
      std::find_if(calls.begin(), calls.end(),
                   [this](const auto& c) { return c.second == TemporaryOf(picture) + " " + picture; }) -
      calls.begin();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const auto& [call, path] = calls[i];
    SCOPED_TRACE(call + " " + path);
    ASSERT_TRUE(testing_hooks::PlanFileFault(call + ":EIO"));
    std::string failed;
    const bool written = WritePair(&failed);
    testing_hooks::PlanFileFault("");
    if (static_cast<long>(i) <= firstReplaced) {
      EXPECT_FALSE(written);
      EXPECT_EQ(FilesIn(dir.path()), oldPair);
      // A stream that did not open is none: its writer names its file.
      if (call.rfind("open", 0) != 0) {
        EXPECT_FALSE(failed.empty());
      }
    }
    EXPECT_TRUE(FinishWrites(dir.path()));
    EXPECT_EQ(FilesIn(dir.path()), static_cast<long>(i) <= firstReplaced ? oldPair : newPair);
    SetUp();
  }
  // The file named is the one whose call failed.
  for (const auto& [fault, named] :
       std::vector<std::pair<std::string, std::string>>{{"write:1:EIO", picture},
                                                        {"sync:2:EIO", garden},
                                                        {"close:1:ENOSPC", picture},
                                                        {"rename:2:EIO", picture},
                                                        {"rename:3:EIO", garden}}) {
    testing_hooks::PlanFileFault(fault);
    std::string failed;
    EXPECT_FALSE(WritePair(&failed)) << fault;
    EXPECT_EQ(failed, named) << fault;
    testing_hooks::PlanFileFault("");
    FinishWrites(dir.path());
    SetUp();
  }
}

// The process killed before any call of the write: up to the record's rename the old pair
// stays; after it the next FinishWrites completes the new pair.
TEST_F(PairTest, AKillAtAnyStepLeavesTheOldPairOrTheNew) {
  const auto calls = Calls();
  const std::string record = TemporaryOf(picture).substr(0, TemporaryOf(picture).size() - 4) + ".commit";
  bool committed = false;
  for (const auto& [call, path] : calls) {
    SCOPED_TRACE(call + " " + path);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      testing_hooks::PlanFileFault(call + ":kill");
      WritePair();
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_TRUE(FinishWrites(dir.path()));
    EXPECT_EQ(FilesIn(dir.path()), committed ? newPair : oldPair);
    committed = committed || path.find(" " + record) != std::string::npos;
    SetUp();
  }
  EXPECT_TRUE(committed);
}

// Another copy's write in progress is left alone by FinishWrites, which tidies up only once
// that copy is done; a copy killed mid-write is tidied up after.
TEST_F(PairTest, FinishWritesLeavesAnotherCopysWriteAlone) {
  std::fflush(nullptr);
  const pid_t writer = fork();
  if (writer == 0) {
    testing_hooks::PlanFileFault("rename:1:pause1500");
    _exit(WritePair() ? 0 : 1);
  }
  // Once both of its files are there, the other copy is writing its record.
  while (FilesIn(dir.path()).size() < 5) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const auto during = FilesIn(dir.path());
  EXPECT_TRUE(FinishWrites(dir.path()));
  EXPECT_EQ(FilesIn(dir.path()), during);
  int status = 0;
  waitpid(writer, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(FilesIn(dir.path()), newPair);
}

// What is no temporary file of a write is never touched; a record that lists no file of ours
// is left alone.
TEST(FinishWritesTest, TouchesOnlyTheWritesOwnFiles) {
  TempDir dir;
  const std::vector<std::string> others = {
      "save1.sav.tmp", "notes.sav.tmp", "save1.sav.12.tmp", "a-1.tmp.x", "save1.png.1-2.commit.txt",
      "options.ini"};
  for (const auto& name : others) WriteAll(dir / name, "keep");
  fs::create_directory(dir / "save7.sav.9-1.tmp");
  fs::create_symlink("options.ini", dir / "save8.png.9-1.tmp");
  WriteAll(dir / "save9.png.9-1.tmp", "a leftover");
  WriteAll(dir / "save9.sav.9-2.commit", "../outside.9-1.tmp\r\n");
  EXPECT_TRUE(FinishWrites(dir.path()));
  for (const auto& name : others) EXPECT_EQ(ReadAll(dir / name), "keep") << name;
  EXPECT_TRUE(fs::is_directory(dir / "save7.sav.9-1.tmp"));
  EXPECT_TRUE(fs::is_symlink(dir / "save8.png.9-1.tmp"));
  EXPECT_EQ(EntryType(dir / "save9.png.9-1.tmp"), FILETYPE_NONE);
  EXPECT_EQ(ReadAll(dir / "save9.sav.9-2.commit"), "../outside.9-1.tmp\r\n");
}

TEST(ReadFileTest, AFileLargerThanTheLimitIsNotOpenedAndNoMoreIsRead) {
  TempDir dir;
  const std::string path = dir.Write("garden.sav", "0123456789");
  EXPECT_EQ(ReadFile(path, 9), nullptr);
  const Stream stream = ReadFile(path, 10);
  ASSERT_NE(stream, nullptr);
  // However the file grows meanwhile.
  WriteAll(path, "0123456789\nabc");
  EXPECT_EQ(ReadLine(stream), "0123456789");
  EXPECT_TRUE(Eof(stream));
  // A sparse giant is turned away without a byte read.
  fs::resize_file(path, 1ll << 40);
  EXPECT_EQ(ReadFile(path, 1 << 20), nullptr);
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
