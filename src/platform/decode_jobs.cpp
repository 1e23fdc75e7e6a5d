#include "platform/internal/decode_jobs.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <filesystem>
#include <fstream>
#include <new>
#include <thread>
#include <vector>

#include "platform/testing.h"

namespace platform_internal {

namespace {

std::atomic<long> decodesRun{0};

class Workers {
 public:
  void Add(std::weak_ptr<DecodeJob> job) {
    {
      std::lock_guard lock(mutex_);
      if (!started_) Start();
      queue_.push_back(std::move(job));
    }
    wake_.notify_one();
  }

  void Pause(bool on) {
    {
      std::lock_guard lock(mutex_);
      paused_ = on;
    }
    wake_.notify_all();
  }

  void WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return (queue_.empty() || paused_) && busy_ == 0; });
  }

 private:
  // One core stays with the main thread, which draws and decodes what it needs at once. The
  // workers are detached: the process ends them wherever they are.
  void Start() {
    const int count = std::max(1, int(std::thread::hardware_concurrency()) - 1);
    for (int i = 0; i < count; ++i) std::thread([this] { Work(); }).detach();
    started_ = true;
  }

  [[noreturn]] void Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return !paused_ && !queue_.empty(); });
      std::shared_ptr<DecodeJob> job = queue_.front().lock();
      queue_.pop_front();
      ++busy_;
      lock.unlock();
      if (job) job->RunUnlessTaken();
      job.reset();  // a job its owner dropped meanwhile is freed here, off the lock
      lock.lock();
      --busy_;
      idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::weak_ptr<DecodeJob>> queue_;
  int busy_ = 0;
  bool started_ = false;
  bool paused_ = false;
};

// Never destroyed: workers may still be decoding while static objects are torn down at exit,
// and a process forked from this one must not try to join workers it does not have.
Workers& Pool() {
  static union Immortal {
    Immortal() : workers() {}
    ~Immortal() {}
    Workers workers;
  } pool;
  return pool.workers;
}

}  // namespace

void DecodeJob::Finish() {
  RunUnlessTaken();
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return state_ == State::kDone; });
}

void DecodeJob::RunUnlessTaken() {
  {
    std::lock_guard lock(mutex_);
    if (state_ != State::kQueued) return;
    state_ = State::kRunning;
  }
  ++decodesRun;
  // Out of memory leaves the result empty, as a corrupt body does, rather than ending the
  // program from a worker thread.
  try {
    Run();
  } catch (const std::bad_alloc&) {
  }
  {
    std::lock_guard lock(mutex_);
    state_ = State::kDone;
  }
  done_.notify_all();
}

bool ReadFileBytes(const std::string& path, std::vector<unsigned char>& bytes) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return false;
  std::ifstream file(path, std::ios::binary);
  bytes.resize(size);
  return file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size)) &&
         file.gcount() == std::streamsize(size);
}

void QueueDecode(const std::shared_ptr<DecodeJob>& job) { Pool().Add(job); }

}  // namespace platform_internal

namespace testing_hooks {

void PauseDecoding(bool on) { platform_internal::Pool().Pause(on); }

void WaitForDecoding() { platform_internal::Pool().WaitUntilIdle(); }

long DecodesRun() { return platform_internal::decodesRun; }

}  // namespace testing_hooks
