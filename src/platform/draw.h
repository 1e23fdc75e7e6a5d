// 2D drawing into the back buffer. The drawing state is global and sticky: every call uses
// what the last setter left, and opening a display resets it (alpha blend off = SOLIDBLEND,
// alpha 1, colour white, scale 1, full viewport, built-in font, clear colour black).
#pragma once

#include "platform/image.h"

constexpr int SOLIDBLEND = 1;
constexpr int MASKBLEND = 2;
constexpr int ALPHABLEND = 3;
constexpr int LIGHTBLEND = 4;
constexpr int SHADEBLEND = 5;

void SetBlend(int mode);
void SetAlpha(float alpha); // clamped to 0..1
float GetAlpha();
void SetColor(int red, int green, int blue);
void GetColor(int& red, int& green, int& blue);
void SetScale(float scaleX, float scaleY);
void GetScale(float& scaleX, float& scaleY);
// A clip rectangle in canvas pixels; drawing outside it is dropped.
void SetViewport(int x, int y, int width, int height);
void SetClsColor(int red, int green, int blue);

// Fills the whole canvas (ignoring the viewport) with the clear colour.
void Cls();

// Draws frame `frame` with the picture's handle at (x, y), scaled about the handle by the
// current scale, tinted by the colour, at the current alpha. Fractional positions are kept.
// None draws nothing.
void DrawImage(const Image& image, float x, float y, int frame = 0);

// A filled rectangle in the current colour and alpha, scaled like a picture with its handle
// at the top-left. A negative width or height extends it to the left or upwards.
void DrawRect(float x, float y, float width, float height);
