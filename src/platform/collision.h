// Collision layers: exact pixel tests on the CPU. A picture's pixel is solid when its alpha
// is at least one half. Pictures are placed exactly as DrawImage would place them (handle,
// current scale). Masks are bit sets of layers: 1 is layer 1, 2 layer 2, 4 layer 3, ...
#pragma once

#include "platform/image.h"

// Empties the layers in `mask`; 0 empties every layer.
void ResetCollisions(int mask = 0);

// Tests the placed frame against the layers in collideMask, then writes it into the layers
// in writeMask. True when it touched something already in the tested layers.
bool CollideImage(const Image& image, float x, float y, int frame, int collideMask, int writeMask);

// The same for a solid rectangle with its top-left corner at (x, y).
bool CollideRect(float x, float y, float width, float height, int collideMask, int writeMask);

// True when a solid pixel of one placed frame lies on a solid pixel of the other.
bool ImagesCollide(const Image& image1, float x1, float y1, int frame1,
                   const Image& image2, float x2, float y2, int frame2);
