#include "support/x_server.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

XServer::XServer(int width, int height) {
  int numberPipe[2];
  if (pipe(numberPipe) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    close(numberPipe[0]);
    const std::string fd = std::to_string(numberPipe[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // No reset when the last client goes: a video driver's first probe connects and leaves.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-nolisten", "tcp", "-screen", "0",
           screen.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(numberPipe[1]);
  // The server writes its number, then a newline: closing the pipe before the newline would
  // end the server.
  std::string number;
  char c = 0;
  while (pid_ > 0 && read(numberPipe[0], &c, 1) == 1 && c != '\n') number += c;
  close(numberPipe[0]);
  if (!number.empty()) display_ = ":" + number;
}

XServer::~XServer() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}
