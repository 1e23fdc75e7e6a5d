// The tests' draw log: a plain flag checked at each drawing call, so it costs nothing when off.
#pragma once

#include "platform/testing.h"

namespace platform_internal {

extern bool drawLogOn;
void LogDrawCall(testing_hooks::DrawCall call);
// A call record filled with the current drawing state.
testing_hooks::DrawCall StateDrawCall(const char* op, float x, float y);

}  // namespace platform_internal
