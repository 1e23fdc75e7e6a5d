// Writing synthesised sound as Ogg Vorbis. Samples are floats in -1..1 at 44100 Hz.
#pragma once

#include <string>
#include <vector>

constexpr int kSampleRate = 44100;

struct StereoBuffer {
  std::vector<float> left, right;
};

// Encodes with a fixed stream serial number, so the same samples give the same file.
void WriteOgg(const std::string& path, const StereoBuffer& sound, float quality = 0.4f);
void WriteOgg(const std::string& path, const std::vector<float>& mono, float quality = 0.4f);
