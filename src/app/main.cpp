#include "app/startup.h"
#include "platform/system.h"

int main(int argc, char** argv) {
  StartPlatform(argc, argv);
  StartUp();
  MainLoop();
  // Ends at once with status 0, before any global object is torn down.
  End();
}
