// Decoding off the main thread: loads read and check a file at once and queue the decoding of
// its body here; a small pool of worker threads takes the jobs in order. The queue holds jobs
// weakly, so a job its owner dropped before a worker reached it never runs.
#pragma once

#include <condition_variable>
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
  // The work; it leaves its result empty when the body cannot be decoded after all.
  virtual void Run() = 0;

 private:
  enum class State { kQueued, kRunning, kDone };
  std::mutex mutex_;
  std::condition_variable done_;
  State state_ = State::kQueued;
};

// The whole file; false when it is missing, not a plain file or cannot be read.
bool ReadFileBytes(const std::string& path, std::vector<unsigned char>& bytes);

// Queues the job for the workers, starting them with the first job.
void QueueDecode(const std::shared_ptr<DecodeJob>& job);

}  // namespace platform_internal
