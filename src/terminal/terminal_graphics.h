#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "graphics/framebuffer.h"
#include "terminal/pixel_size.h"
#include "terminal/text_screen.h"

namespace platform {

// How a terminal can show the graphics screen: an inline image by the kitty graphics
// protocol or by sixels, or a Unicode picture in its character cells.
enum class GraphicsProtocol { Kitty, Sixel, Blocks };

// The questions put to the terminal: the kitty support query, the size of a character cell
// in pixels (XTWINOPS 16), then Primary Device Attributes, which every terminal answers and so
// ends the wait.
std::string graphicsQueries();

// True once the bytes read back hold the answer that ends the wait.
bool graphicsRepliesComplete(std::string_view replies);

// The protocol the terminal's own answers say it has (never guessed from its name).
GraphicsProtocol protocolFromReplies(std::string_view replies);

// The size of a character cell in pixels, where the terminal answered the cell size query
// ("ESC [ 6 ; height ; width t").
std::optional<PixelSize> cellPixelsFromReplies(std::string_view replies);

// The bytes read while waiting for the answers, without the answers themselves: what the
// user typed meanwhile, to be read as keys.
std::string withoutGraphicsReplies(std::string_view bytes);

// Output that shows the framebuffer as an image in the top-left corner (kitty or sixel).
std::string inlineImage(const Framebuffer& framebuffer, GraphicsProtocol protocol);

// The block picture of the framebuffer as a text screen, for the text renderer.
TextScreen blockScreen(const Framebuffer& framebuffer);

}  // namespace platform
