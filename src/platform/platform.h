// The platform facilities, all in one include. Nothing outside src/platform includes a
// library header; everything the game needs from the system comes through these.
#pragma once

#include "platform/audio.h"
#include "platform/collision.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/heap.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "platform/timer.h"
