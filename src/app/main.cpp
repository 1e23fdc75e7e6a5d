#include "platform/system.h"

int main(int argc, char** argv) {
  StartPlatform(argc, argv);
  return 0;
}
