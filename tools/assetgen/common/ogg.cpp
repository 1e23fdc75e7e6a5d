/*
 * Encodes a stereo float buffer as an Ogg Vorbis file through libvorbis and libogg. The three
 * header packets are flushed onto their own pages first. Samples then go in as chunks of at most
 * 4096 frames, and every finished block is analysed and its packets paged out until a page flagged
 * end-of-stream is written. The mono overload copies its samples into both channels.
 */
#include "common/ogg.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <stdexcept>

namespace {

void WritePage(FILE* file, const ogg_page& page) {
  std::fwrite(page.header, 1, page.header_len, file);
  std::fwrite(page.body, 1, page.body_len, file);
}

} // namespace

void WriteOgg(const std::string& path, const StereoBuffer& sound, float quality) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) throw std::runtime_error("cannot write " + path);
  vorbis_info info;
  vorbis_info_init(&info);
  // A nonzero return means libvorbis rejected the channel count, rate or quality; quality is its
  // VBR scale, roughly -0.1 to 1.
  if (vorbis_encode_init_vbr(&info, 2, kSampleRate, quality))
    throw std::runtime_error("vorbis encoder refused its settings");
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x50656c77); // fixed serial: reproducible files

  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page)) WritePage(file, page);

  // The frame count comes from the left channel; right is read at the same indices, so it must be
  // at least as long.
  const std::size_t total = sound.left.size();
  std::size_t done = 0;
  bool eos = false;
  while (!eos) {
    const std::size_t chunk = std::min<std::size_t>(4096, total - done);
    if (chunk == 0) {
      // Writing zero samples ends the input, so later blockouts drain the encoder and its last
      // packet carries end-of-stream; an empty buffer comes straight here.
      vorbis_analysis_wrote(&dsp, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(chunk));
      for (std::size_t i = 0; i < chunk; ++i) {
        buffer[0][i] = sound.left[done + i];
        buffer[1][i] = sound.right[done + i];
      }
      vorbis_analysis_wrote(&dsp, static_cast<int>(chunk));
      done += chunk;
    }
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (!eos && ogg_stream_pageout(&stream, &page)) {
          WritePage(file, page);
          if (ogg_page_eos(&page)) eos = true;
        }
      }
    }
  }
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  std::fclose(file);
}

void WriteOgg(const std::string& path, const std::vector<float>& mono, float quality) {
  WriteOgg(path, StereoBuffer{mono, mono}, quality);
}
