// Between the file streams and the PNG writer (files.cpp, pixmap.cpp).
#pragma once

#include <cstdio>

#include "platform/files.h"

namespace platform_internal {

// The open file under a stream, nullptr for none or a closed one.
std::FILE* StreamFile(const Stream& stream);

}  // namespace platform_internal
