/*
 * Starts the platform at most once per process through a function-local static initialised by a
 * lambda.
 */
#include "support/platform_once.h"

#include "platform/system.h"

void StartPlatformOnce() {
  static const bool started = [] {
    StartPlatform(0, nullptr);
    return true;
  }();
  (void)started;
}
