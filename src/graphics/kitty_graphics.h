#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "graphics/framebuffer.h"

namespace platform {

// Image id of the support query.
inline constexpr unsigned kKittyQueryId = 31;

// Largest base64 payload of one escape sequence of the kitty graphics protocol.
inline constexpr std::size_t kKittyChunkSize = 4096;

// The framebuffer for the kitty graphics protocol: APC G sequences that transmit and show
// (a=T) the picture as a PNG (f=100), scaled over 80 x 25 cells (c=80, r=25) from the
// cursor, without moving the cursor (C=1) and with every reply of the terminal suppressed
// (q=2). The base64 payload is split into chunks of at most 4096 bytes, every chunk but the
// last marked m=1 and the last m=0.
std::string encodeKitty(const Framebuffer& framebuffer);

// APC G sequences that carry a base64 payload: the keys (for example "a=T,f=100,...") on the
// first, the payload in chunks of at most kKittyChunkSize, every chunk but the last marked m=1
// and the last m=0.
std::string kittyChunks(std::string_view keys, std::string_view payload);

// A picture of width x height pixels for the kitty graphics protocol, transmitted and shown
// (a=T) at the cursor scaled over 80 columns and `rows` rows, without moving the cursor (C=1)
// and with every reply suppressed (q=2): the PNG (f=100) when there is one, else the raw
// colours of its pixels (f=24, 0xRRGGBB row by row).
std::string kittyPicture(std::string_view png, std::span<const std::uint32_t> pixels, int width, int height,
                         int rows);

// Removes every image the terminal shows or keeps, without a reply.
std::string kittyDeleteAll();

// The support query: a 1 x 1 RGB image sent with a=q under the given id; a terminal that has
// the protocol answers "ESC _ G i=<id> ; OK ESC \" without showing anything.
std::string kittyQuery(unsigned id = kKittyQueryId);

// True when the bytes read from the terminal hold the OK answer to kittyQuery(id), wherever
// it stands among other replies or bytes.
bool kittyReplyOk(std::string_view reply, unsigned id = kKittyQueryId);

// The Primary Device Attributes request, whose reply ends the wait for a kitty answer.
std::string primaryDeviceAttributesQuery();

// True when the bytes hold a complete Primary Device Attributes reply ("ESC [ ? ... c").
bool deviceAttributesReplyComplete(std::string_view reply);

// True when the bytes hold a Primary Device Attributes reply in the extended form of
// conformance level 61 and up ("ESC [ ? 6x ; ... c") that lists attribute 4, sixel graphics.
bool deviceAttributesSayGraphics(std::string_view reply);

// Base64 (standard alphabet, '=' padding) of bytes, as the kitty protocol carries them.
std::string base64Encode(std::string_view bytes);

}  // namespace platform
