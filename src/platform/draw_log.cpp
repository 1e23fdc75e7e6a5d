/*
 * Records draw calls for tests. StartDrawLog turns logging on, and drawing code that sees
 * drawLogOn builds a call from the current drawing state with StateDrawCall and appends it through
 * LogDrawCall. TakeDrawLog hands the collected calls over and empties the log. StopDrawLog turns
 * logging off and drops anything not yet taken.
 */
#include <utility>
#include <vector>

#include "platform/internal/graphics_draw_log.h"
#include "platform/internal/graphics_state.h"
#include "platform/testing.h"

namespace platform_internal {

bool drawLogOn = false;

namespace {

// A function-local static, so the log exists on first use whatever order globals are initialised
// in.
std::vector<testing_hooks::DrawCall>& Log() {
  static std::vector<testing_hooks::DrawCall> log;
  return log;
}

}  // namespace

void LogDrawCall(testing_hooks::DrawCall call) { Log().push_back(std::move(call)); }

testing_hooks::DrawCall StateDrawCall(const char* op, float x, float y) {
  const DrawState& state = State();
  testing_hooks::DrawCall call;
  call.op = op;
  call.x = x, call.y = y;
  call.scaleX = state.scaleX, call.scaleY = state.scaleY;
  call.clipX = state.viewport.x, call.clipY = state.viewport.y;
  call.clipWidth = state.viewport.w, call.clipHeight = state.viewport.h;
  call.alpha = state.alpha;
  call.red = state.red, call.green = state.green, call.blue = state.blue;
  call.blend = state.blend;
  return call;
}

}  // namespace platform_internal

namespace testing_hooks {

void StartDrawLog() { platform_internal::drawLogOn = true; }

// std::exchange leaves an empty log behind, so each recorded call is returned exactly once.
std::vector<DrawCall> TakeDrawLog() { return std::exchange(platform_internal::Log(), {}); }

void StopDrawLog() {
  platform_internal::drawLogOn = false;
  platform_internal::Log().clear();
}

}  // namespace testing_hooks
