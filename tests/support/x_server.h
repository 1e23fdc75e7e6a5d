// A private X server (Xvfb) for tests that need windows of a real window system; it ends with
// the object.
#pragma once

#include <sys/types.h>

#include <string>

class XServer {
 public:
  // Starts a server with one screen of the given size; display() is "" when it did not start.
  XServer(int width, int height);
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  const std::string& display() const { return display_; }  // e.g. ":3"
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};
