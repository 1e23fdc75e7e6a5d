// The C library's heap policy for a program that draws frame after frame: memory a frame freed
// stays with the process for the next frame instead of going back to the system.
#pragma once

// Sets the policy; call once at start-up, before the display is opened.
void SetHeapPolicy();
