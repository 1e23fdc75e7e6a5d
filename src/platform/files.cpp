#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <thread>

#include "platform/internal/system_files.h"
#include "platform/internal/system_switches.h"

namespace fs = std::filesystem;
using platform_internal::FileCall;

struct DirData {
  DIR* dir = nullptr;
  ~DirData() { Close(); }
  void Close() {
    if (dir) closedir(dir);
    dir = nullptr;
  }
};

// The folder's own descriptor, locked with flock: every copy of the program that writes there
// locks the same folder, and the lock goes with the process however it ends.
struct FolderLockData {
  std::string dir;
  int descriptor = -1;  // -1 where the file system has no locks: held all the same
  ~FolderLockData();
};

namespace {

// A call of writing files that a test can make fail (see BeforeFileCall).
template <typename Call>
auto Checked(FileCall call, const std::string& path, Call&& make) -> decltype(make()) {
  if (const int error = platform_internal::BeforeFileCall(call, path)) {
    errno = error;
    return -1;
  }
  return make();
}

bool Rename(const std::string& from, const std::string& to) {
  return Checked(FileCall::kRename, from + " " + to, [&] { return std::rename(from.c_str(), to.c_str()); }) ==
         0;
}

bool Unlink(const std::string& path) {
  return Checked(FileCall::kUnlink, path, [&] { return unlink(path.c_str()); }) == 0 || errno == ENOENT;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Renames and removals in a folder last through a crash only once the folder is synced.
bool SyncFolder(const std::string& dir) {
  const int descriptor = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool synced = Checked(FileCall::kSync, dir, [descriptor] { return fsync(descriptor); }) == 0;
  close(descriptor);
  return synced;
}

// The holds this process has, by folder, and the temporary files its open streams write.
std::map<std::string, std::weak_ptr<FolderLockData>> folderLocks;
std::set<std::string> openTemporaries;

// A temporary file of a write: "<name>.<process>-<n>.tmp"; its target is <name>.
const std::regex kTemporary(R"((.+)\.[0-9]+-[0-9]+\.tmp)");
// The record of a committed replacement: its first temporary file's name less ".tmp", plus
// ".commit"; it lists the temporary files, one per line.
const std::regex kRecord(R"(.+\.[0-9]+-[0-9]+\.commit)");
constexpr long long kRecordMaxBytes = 64 * 1024;

std::string TargetOf(const std::string& temporaryName) {
  std::smatch match;
  return std::regex_match(temporaryName, match, kTemporary) ? match[1].str() : "";
}

enum class Take { kWait, kTry };

FolderLock TakeFolder(const std::string& dir, Take take) {
  if (const FolderLock held = folderLocks[dir].lock()) return held;
  auto lock = std::make_shared<FolderLockData>();
  lock->dir = dir;
  lock->descriptor = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock->descriptor < 0) return nullptr;
  // Long enough for any save of another copy; a copy stopped mid-save does not freeze this one.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (flock(lock->descriptor, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) {
      close(lock->descriptor);
      lock->descriptor = -1;
      break;
    }
    if (take == Take::kTry || std::chrono::steady_clock::now() > deadline) return nullptr;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  folderLocks[dir] = lock;
  return lock;
}

}  // namespace

FolderLockData::~FolderLockData() {
  if (descriptor >= 0) close(descriptor);
}

// A written file goes to a temporary file of its own and replaces its target only when it was
// closed with every byte written and synced, so a full disk or a crash while saving never
// costs the file that was there. Its bytes pass through Checked calls (a stdio cookie), so a
// test can make any write fail.
struct StreamData {
  FILE* file = nullptr;
  int descriptor = -1;    // of a written file
  std::string target;     // set for written files
  std::string temporary;  // a written file's bytes until they replace the target
  FolderLock folder;      // held while a written file is open
  bool failed = false;
  bool discarding = false;     // what is still buffered is dropped, not written
  long long left = LLONG_MAX;  // bytes that may still be read
  ~StreamData() { Discard(); }
  // Writes, syncs and closes the file. False when a byte may be missing.
  bool Complete() {
    if (!file) return !failed;
    failed = std::fflush(file) != 0 || std::ferror(file) != 0 || failed;
    if (descriptor >= 0) {
      failed = Checked(FileCall::kSync, temporary, [this] { return fsync(descriptor); }) != 0 || failed;
    }
    failed = std::fclose(file) != 0 || failed;
    file = nullptr;
    if (descriptor >= 0) {
      failed = Checked(FileCall::kClose, temporary, [this] { return close(descriptor); }) != 0 || failed;
      descriptor = -1;
    }
    return !failed;
  }
  // The completed temporary file takes the target's name; a failed one is removed.
  bool Replace() {
    if (temporary.empty()) return false;
    failed = failed || !Rename(temporary, target) || !SyncFolder(FolderOf(target));
    Release(!failed);
    return !failed;
  }
  // The temporary file is no longer this stream's: it replaced its target, or a record now
  // speaks for it; otherwise it is removed.
  void Release(bool kept) {
    if (!temporary.empty() && !kept) Unlink(temporary);
    openTemporaries.erase(temporary);
    temporary.clear();
    folder.reset();
  }
  // A written file that was not closed through CloseStream or CloseFiles never replaces its
  // target.
  void Discard() {
    discarding = true;
    if (file) std::fclose(file);
    file = nullptr;
    if (descriptor >= 0) close(descriptor);
    descriptor = -1;
    Release(false);
  }
};

namespace {

ssize_t WriteThrough(void* cookie, const char* bytes, std::size_t size) {
  auto* stream = static_cast<StreamData*>(cookie);
  if (stream->discarding) return static_cast<ssize_t>(size);
  for (std::size_t done = 0; done < size;) {
    const ssize_t written = Checked(FileCall::kWrite, stream->temporary,
                                    [&] { return write(stream->descriptor, bytes + done, size - done); });
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return 0;  // stdio takes 0 for an error
    done += static_cast<std::size_t>(written);
  }
  return static_cast<ssize_t>(size);
}

// Where the last path element starts: a dot before it belongs to a folder name.
std::size_t LastElementStart(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? 0 : slash + 1;
}

// The position of the extension's dot in the last path element, npos when it has none.
std::size_t ExtensionDot(const std::string& path) {
  const auto dot = path.rfind('.');
  return dot != std::string::npos && dot >= LastElementStart(path) ? dot : std::string::npos;
}

bool IsRegularFile(const struct stat& info) { return S_ISREG(info.st_mode); }

// A regular file or a folder; `other` for anything else.
int TypeOf(const struct stat& info, int other) {
  if (IsRegularFile(info)) return FILETYPE_FILE;
  return S_ISDIR(info.st_mode) ? FILETYPE_DIR : other;
}

// A new temporary file beside the target, of this writer's own: made with O_EXCL, so a name
// that anything already has (another copy's file, a leftover, a link) is passed over, never
// opened or removed.
int CreateTemporary(const std::string& target, std::string& temporary) {
  const std::string stem = target + "." + std::to_string(getpid()) + "-";
  for (int n = 1; n <= 100; ++n) {
    temporary = stem + std::to_string(n) + ".tmp";
    const int descriptor = Checked(FileCall::kOpen, temporary, [&temporary] {
      return open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    });
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

// Completes a committed replacement: each temporary file it lists that is still there takes
// its target's name, in order; then the record goes. False at the first call that fails.
bool RollForward(const std::string& dir, const std::string& record, std::set<std::string>& listed,
                 std::string* failed) {
  std::vector<std::string> names;
  const Stream in = ReadFile(dir + "/" + record, kRecordMaxBytes);
  while (!Eof(in)) {
    const std::string name = ReadLine(in);
    if (TargetOf(name).empty() || name.find('/') != std::string::npos) return true;  // not a record of ours
    names.push_back(name);
  }
  CloseStream(in);
  listed.insert(names.begin(), names.end());
  for (const auto& name : names) {
    struct stat info {};
    const std::string path = dir + "/" + name;
    if (lstat(path.c_str(), &info) != 0) continue;  // already renamed
    const std::string target = dir + "/" + TargetOf(name);
    if (!IsRegularFile(info) || !Rename(path, target)) {
      if (failed) *failed = target;
      return false;
    }
  }
  if (!SyncFolder(dir) || !Unlink(dir + "/" + record)) {
    if (failed) *failed = dir + "/" + record;
    return false;
  }
  return true;
}

}  // namespace

bool ChangeDir(const std::string& path) { return chdir(path.c_str()) == 0; }

std::string CurrentDir() {
  std::error_code error;
  return fs::current_path(error).string();
}

int FileType(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? TypeOf(info, FILETYPE_NONE) : FILETYPE_NONE;
}

int EntryType(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 ? TypeOf(info, FILETYPE_OTHER) : FILETYPE_NONE;
}

long long FileSize(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? static_cast<long long>(info.st_size) : -1;
}

bool CreateDir(const std::string& path, bool recurse) {
  if (recurse) {
    std::error_code error;
    fs::create_directories(path, error);
  } else {
    mkdir(path.c_str(), 0777);
  }
  return FileType(path) == FILETYPE_DIR;
}

bool CopyDir(const std::string& src, const std::string& dst) {
  if (FileType(src) != FILETYPE_DIR) return false;
  std::error_code error;
  fs::create_directories(dst, error);
  if (error) return false;
  fs::copy(src, dst, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
  return !error;
}

bool DeleteFile(const std::string& path) { return unlink(path.c_str()) == 0; }

std::string ExtractExt(const std::string& path) {
  const auto dot = ExtensionDot(path);
  return dot == std::string::npos ? "" : path.substr(dot + 1);
}

std::string StripExt(const std::string& path) { return path.substr(0, ExtensionDot(path)); }

std::string StripDir(const std::string& path) { return path.substr(LastElementStart(path)); }

std::string StripAll(const std::string& path) { return StripDir(StripExt(path)); }

Dir ReadDir(const std::string& path) {
  DIR* dir = opendir(path.c_str());
  if (!dir) return nullptr;
  auto listing = std::make_shared<DirData>();
  listing->dir = dir;
  return listing;
}

std::string NextFile(const Dir& dir) {
  if (!dir || !dir->dir) return "";
  const dirent* entry = readdir(dir->dir);
  return entry ? entry->d_name : "";
}

void CloseDir(const Dir& dir) {
  if (dir) dir->Close();
}

Stream ReadFile(const std::string& path, long long maxBytes) {
  // Only a regular file is opened: a FIFO would wait for a writer for ever and a device such
  // as /dev/zero never ends. The open itself does not wait, and what it opened is checked
  // again, in case the name changed hands in between.
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !IsRegularFile(info)) return nullptr;
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  if (fstat(descriptor, &info) != 0 || !IsRegularFile(info) || fcntl(descriptor, F_SETFL, 0) != 0 ||
      (maxBytes >= 0 && info.st_size > maxBytes)) {
    close(descriptor);
    return nullptr;
  }
  FILE* file = fdopen(descriptor, "rb");
  if (!file) {
    close(descriptor);
    return nullptr;
  }
  auto stream = std::make_shared<StreamData>();
  stream->file = file;
  if (maxBytes >= 0) stream->left = maxBytes;
  return stream;
}

Stream WriteFile(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) == 0 && !IsRegularFile(info)) return nullptr;
  auto stream = std::make_shared<StreamData>();
  stream->folder = LockFolder(FolderOf(path));
  if (!stream->folder) return nullptr;
  stream->descriptor = CreateTemporary(path, stream->temporary);
  if (stream->descriptor < 0) {
    stream->temporary.clear();
    return nullptr;
  }
  openTemporaries.insert(stream->temporary);
  stream->target = path;
  stream->file = fopencookie(stream.get(), "wb", {nullptr, WriteThrough, nullptr, nullptr});
  if (!stream->file) return nullptr;
  return stream;
}

// One byte, or EOF when the stream has given all it may.
int NextByte(const Stream& stream) {
  if (stream->left <= 0) return EOF;
  const int byte = std::getc(stream->file);
  if (byte != EOF) --stream->left;
  return byte;
}

std::string ReadLine(const Stream& stream) {
  std::string line;
  if (!stream || !stream->file) return line;
  for (int byte = NextByte(stream); byte != EOF && byte != '\n' && byte != 0; byte = NextByte(stream)) {
    if (byte != '\r') line += static_cast<char>(byte);
  }
  return line;
}

bool WriteLine(const Stream& stream, const std::string& text) {
  if (!stream || !stream->file) return false;
  std::fwrite(text.data(), 1, text.size(), stream->file);
  std::fwrite("\r\n", 1, 2, stream->file);
  // Flushed per line so that a full disk shows at the line that did not fit.
  const bool written = std::fflush(stream->file) == 0 && std::ferror(stream->file) == 0;
  stream->failed = stream->failed || !written;
  return written;
}

bool Eof(const Stream& stream) {
  if (!stream || !stream->file || stream->left <= 0) return true;
  // The end counts as reached once every byte has been read, before a read fails on it.
  const int byte = std::getc(stream->file);
  if (byte == EOF) return true;
  std::ungetc(byte, stream->file);
  return false;
}

bool CloseStream(const Stream& stream) {
  if (!stream) return false;
  const bool complete = stream->Complete();
  return stream->target.empty() ? complete : stream->Replace();
}

bool CloseFiles(const std::vector<Stream>& streams, std::string* failed) {
  const auto fail = [&](const std::string& path) {
    for (const Stream& stream : streams) {
      if (stream) stream->Discard();
    }
    if (failed) *failed = path;
    return false;
  };
  if (streams.empty()) return fail("");
  for (const Stream& stream : streams) {
    if (!stream || stream->temporary.empty() || FolderOf(stream->target) != FolderOf(streams[0]->target)) {
      return fail(stream ? stream->target : "");
    }
  }
  const FolderLock hold = streams[0]->folder;
  for (const Stream& stream : streams) {
    if (!stream->Complete()) return fail(stream->target);
  }
  // The commit: a record naming the temporary files appears by its own rename.
  const std::string dir = FolderOf(streams[0]->target);
  const std::string& first = streams[0]->temporary;
  const std::string record = first.substr(0, first.size() - 4) + ".commit";
  const Stream list = WriteFile(record);
  bool listed = list != nullptr;
  for (const Stream& stream : streams) listed = listed && WriteLine(list, NameOf(stream->temporary));
  if (!listed || !list->Complete() || !Rename(list->temporary, record)) {
    if (list) list->Discard();
    return fail(record);
  }
  list->Release(true);
  std::vector<std::pair<std::string, std::string>> moves;
  for (const Stream& stream : streams) {
    moves.emplace_back(stream->temporary, stream->target);
    stream->Release(true);
  }
  // Until the first file has replaced its target the commit can still be undone: the old
  // files stay. Once it has, the rest must follow, here or in FinishWrites.
  const bool synced = SyncFolder(dir);
  if (!synced || !Rename(moves[0].first, moves[0].second)) {
    if (Unlink(record)) {
      for (const auto& move : moves) Unlink(move.first);
    }
    if (failed) *failed = synced ? moves[0].second : dir;
    return false;
  }
  for (std::size_t i = 1; i < moves.size(); ++i) {
    if (!Rename(moves[i].first, moves[i].second)) {
      if (failed) *failed = moves[i].second;
      return false;
    }
  }
  if (!SyncFolder(dir)) {
    if (failed) *failed = dir;
    return false;
  }
  // A record left behind lists files that are gone; FinishWrites removes it.
  Unlink(record);
  return true;
}

FolderLock LockFolder(const std::string& dir) { return TakeFolder(dir, Take::kWait); }

bool FinishWrites(const std::string& dir, std::string* failed) {
  const FolderLock hold = TakeFolder(dir, Take::kTry);
  if (!hold) return true;  // another copy is writing there
  std::vector<std::string> names;
  const Dir listing = ReadDir(dir);
  for (std::string name = NextFile(listing); !name.empty(); name = NextFile(listing)) names.push_back(name);
  CloseDir(listing);
  // Committed replacements first: their temporary files are theirs, not leftovers.
  bool finished = true;
  std::set<std::string> listed;
  for (const auto& name : names) {
    if (std::regex_match(name, kRecord) && EntryType(dir + "/" + name) == FILETYPE_FILE) {
      finished = RollForward(dir, name, listed, failed) && finished;
    }
  }
  for (const auto& name : names) {
    const std::string path = dir + "/" + name;
    if (TargetOf(name).empty() || listed.count(name) || openTemporaries.count(path) ||
        EntryType(path) != FILETYPE_FILE) {
      continue;
    }
    if (!Unlink(path)) {
      if (failed) *failed = path;
      finished = false;
    }
  }
  return finished;
}

namespace platform_internal {

std::FILE* StreamFile(const Stream& stream) { return stream ? stream->file : nullptr; }

}  // namespace platform_internal
