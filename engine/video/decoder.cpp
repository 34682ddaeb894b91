/*
 * Plays a Theora video from memory. The constructor splits the Ogg file into its tracks, keeps the
 * picture packets compressed, reads the three headers into a decoder and hands a Vorbis track on
 * as a sound clip of its own. FrameAt then decodes forward to the packet due at a given time and
 * copies out the visible part as a Picture. The decoder holds one running picture, so going back
 * means starting again from the first.
 */
#include "engine/video/decoder.h"

#include <theora/theoradec.h>

#include <map>

#include "engine/core/log.h"
#include "engine/platform/image_codec.h"

namespace engine {
namespace {

constexpr unsigned kMaxSide = 2048;
constexpr size_t kHeaderPackets = 3;

/// One of the streams that an Ogg file interleaves.
struct Track {
  std::string pages;  // An Ogg file of this track alone.
  std::vector<std::string> packets;
  bool ended = false;
};

std::vector<Track> Separate(const std::string& file) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  std::ranges::copy(file, ogg_sync_buffer(&sync, file.size()));
  ogg_sync_wrote(&sync, file.size());

  std::map<int, std::pair<ogg_stream_state, Track>> streams;
  // The loop ends when the data runs out, at a break in the pages, or once an eighth stream
  // appears. A track cut off this way keeps `ended` false, which the constructor rejects.
  for (ogg_page page; streams.size() < 8 && ogg_sync_pageout(&sync, &page) == 1;) {
    const auto [entry, isNew] = streams.try_emplace(ogg_page_serialno(&page));
    auto& [stream, track] = entry->second;
    if (isNew) ogg_stream_init(&stream, entry->first);
    ogg_stream_pagein(&stream, &page);
    track.pages.append(page.header, page.header + page.header_len)
        .append(page.body, page.body + page.body_len);
    track.ended = ogg_page_eos(&page);
    for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;) {
      // The packet points into memory that libogg reuses for later pages, so its bytes are copied.
      track.packets.emplace_back(packet.packet, packet.packet + packet.bytes);
    }
  }

  std::vector<Track> tracks;
  for (auto& entry : streams) {
    ogg_stream_clear(&entry.second.first);
    tracks.push_back(std::move(entry.second.second));
  }
  ogg_sync_clear(&sync);
  return tracks;
}

ogg_packet Packet(std::string& bytes, bool first = false) {
  ogg_packet packet{};
  packet.packet = reinterpret_cast<unsigned char*>(bytes.data());
  packet.bytes = bytes.size();
  packet.b_o_s = first;
  packet.granulepos = -1;
  return packet;
}

}  // namespace

struct VideoDecoder::State {
  State() {
    th_info_init(&info);
    th_comment_init(&comment);
  }
  // Runs also when the VideoDecoder constructor throws midway, with `setup` or `decoder` perhaps
  // still null.
  ~State() {
    th_decode_free(decoder);
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
  }

  float Rate() const { return static_cast<float>(info.fps_numerator) / info.fps_denominator; }

  th_info info;
  th_comment comment;
  th_setup_info* setup = nullptr;
  th_dec_ctx* decoder = nullptr;
  std::vector<std::string> packets;  // The headers, then one for each picture.
  size_t next = kHeaderPackets;
  AudioClip sound;
};

VideoDecoder::VideoDecoder(const ClipData& clip) : state_(std::make_unique<State>()) {
  State& state = *state_;
  std::string sound;
  for (Track& track : Separate(clip.bytes)) {
    Require(track.ended && !track.packets.empty(), "it is cut short or damaged");
    if (track.packets[0].starts_with("\x01vorbis")) sound = std::move(track.pages);
    if (track.packets[0].starts_with("\x80theora")) state.packets = std::move(track.packets);
  }

  Require(state.packets.size() > kHeaderPackets, "it holds no pictures");
  for (size_t i = 0; i < kHeaderPackets; ++i) {
    // libtheora accepts the first header only when it is marked as the beginning of its stream.
    ogg_packet header = Packet(state.packets[i], i == 0);
    Require(th_decode_headerin(&state.info, &state.comment, &state.setup, &header) > 0,
            "its headers are damaged");
  }
  const th_info& info = state.info;
  // The size limit is checked before th_decode_alloc reserves memory for the frame. A side of at
  // least 2 stays above zero when FrameAt rounds it down to an even number.
  Require(info.pixel_fmt == TH_PF_420 &&
              std::max(info.frame_width, info.frame_height) <= kMaxSide &&
              std::min(info.pic_width, info.pic_height) >= 2,
          "its pictures are of a kind that cannot be shown");
  state.decoder = th_decode_alloc(&info, state.setup);
  Require(state.decoder != nullptr, "its headers are damaged");
  if (!sound.empty())
    state.sound = std::make_shared<ClipData>(clip.name, std::move(sound), Length());
}

VideoDecoder::~VideoDecoder() = default;

float VideoDecoder::Length() const {
  return (state_->packets.size() - kHeaderPackets) / state_->Rate();
}

AudioClip VideoDecoder::SoundTrack() const { return state_->sound; }

std::shared_ptr<const Picture> VideoDecoder::FrameAt(float seconds) {
  State& state = *state_;
  // At 30 pictures a second, 0.5 s gives 3 + 15 = 18, the index of the sixteenth picture. A time
  // past the end gives the last one.
  const size_t wanted =
      std::min<double>(kHeaderPackets + seconds * state.Rate(), state.packets.size() - 1);
  if (wanted + 1 == state.next) return nullptr;
  if (wanted < state.next) state.next = kHeaderPackets;  // The first picture stands on its own.
  // The pictures in between are decoded too, since a later one may be built on those before it.
  while (state.next <= wanted) {
    const ogg_packet packet = Packet(state.packets[state.next++]);
    th_decode_packetin(state.decoder, &packet, nullptr);  // A bad one leaves the picture as it was.
  }

  th_ycbcr_buffer planes;
  th_decode_ycbcr_out(state.decoder, planes);
  const th_info& info = state.info;
  // The two colour planes have half the width and height, so 641 by 361 is cut to 640 by 360.
  const int width = info.pic_width & ~1, height = info.pic_height & ~1;
  std::string yuv;
  for (int plane = 0; plane < 3; ++plane) {
    const int step = plane == 0 ? 1 : 2;
    for (int row = 0; row < height / step; ++row) {
      const unsigned char* from =
          planes[plane].data + info.pic_x / step +
          static_cast<ptrdiff_t>(info.pic_y / step + row) * planes[plane].stride;
      yuv.append(from, from + width / step);
    }
  }
  return std::make_shared<Picture>(FromYuv420(yuv, width, height));
}

}  // namespace engine
