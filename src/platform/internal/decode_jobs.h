// Decoding off the main thread: loads read and check a file's header at once and queue the
// decoding of its body here; a small pool of worker threads takes the jobs in order. The
// queue holds jobs weakly, so a job its owner dropped before a worker reached it never runs.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform_internal {

class DecodeJob {
 public:
  DecodeJob() = default;
  DecodeJob(const DecodeJob&) = delete;
  DecodeJob& operator=(const DecodeJob&) = delete;
  virtual ~DecodeJob() = default;

  // Makes sure the work is done: runs it on the calling thread when no worker has started it
  // yet (so the caller never waits behind the queue), else waits for the worker to finish.
  void Finish();
  // Runs the work unless some thread already took it.
  void RunUnlessTaken();

 protected:
  // The work; it leaves its result empty when the file's body turns out to be corrupt.
  virtual void Run() = 0;

 private:
  enum class State { kQueued, kRunning, kDone };
  std::mutex mutex_;
  std::condition_variable done_;
  State state_ = State::kQueued;
};

// At most `limit` bytes from the file's start (the whole file by default); false when it is
// missing, not a plain file or cannot be read.
bool ReadFileBytes(const std::string& path, std::vector<unsigned char>& bytes, std::size_t limit = SIZE_MAX);

// How much of a file a load reads at once to check its header: reading whole files would cost
// the main thread more than everything else a load does.
constexpr std::size_t kHeaderBytes = 32 * 1024;

// Reads the file's start into `bytes` and checks it with `check(whole)`, where `whole` says
// whether `bytes` hold the whole file; when that fails on a part of the file, reads the whole
// file and checks again (a header may reach further, or a format need the whole file).
template <typename Check>
bool CheckFileHeader(const std::string& path, std::vector<unsigned char>& bytes, Check check) {
  if (!ReadFileBytes(path, bytes, kHeaderBytes)) return false;
  if (check(bytes.size() < kHeaderBytes)) return true;
  return bytes.size() == kHeaderBytes && ReadFileBytes(path, bytes) && check(true);
}

// Queues the job for the workers, starting them with the first job.
void QueueDecode(const std::shared_ptr<DecodeJob>& job);

}  // namespace platform_internal
