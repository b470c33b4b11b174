#pragma once

#include <string>
#include <string_view>

#include <memory>
#include <optional>

#include "terminal/console.h"
#include "graphics/framebuffer.h"
#include "terminal/key_decoder.h"
#include "terminal/terminal_graphics.h"
#include "terminal/terminal_renderer.h"

namespace platform {

// The console on the process's standard input and output.
//
// On a terminal: raw input, the 80 x 25 model drawn in the top-left corner of the
// alternate screen, a clear Spanish notice instead of a broken screen while the window is
// smaller than 80 x 25, and the terminal given back on every way out.
// A standard descriptor the program was started without (closed input, as `KAV <&-`) is
// given the null device first, so closed input reads as its end.
// Standard input that is not a terminal is read byte by byte (so that a program started
// next finds the rest), and its end is EndOfInput. Standard output that is not a terminal
// receives the screen as plain text, each row once, as it stands when it leaves the screen:
// when it scrolls off the top, when the screen is cleared (a '\f' then follows the screen's
// rows), and when the terminal is given back (before the next program starts, or at the
// end).
//
// The graphics screen is shown inline (kitty graphics protocol or sixels) when the
// terminal answers that it has one, otherwise as a Unicode block picture in 80 x 25 cells.
class TerminalConsole : public Console {
 public:
  TerminalConsole();
  ~TerminalConsole() override;

  void releaseTerminal() override;
  std::optional<PixelSize> picturePixels(int rows) override;

 protected:
  Key nextKey() override;
  void present() override;
  void recordOutput(std::string_view text) override;
  void beforeScroll() override;
  void beforeClear() override;

 private:
  // Waits for a byte of input; false when input has ended.
  bool readByte(unsigned char& byte, int timeoutMs, bool& timedOut);
  void writeOut(std::string_view bytes);
  void ensureStarted();
  bool windowLargeEnough(int& cols, int& rows) const;
  void waitForLargeWindow();
  // After a resize, a stop and continue, or the size notice: the next present() draws
  // everything again, text or graphics, exactly as it was.
  void forgetWhatIsShown();
  void handleWakeups();
  GraphicsProtocol graphicsProtocol();
  void presentGraphics(const Framebuffer& framebuffer);
  // Shows the picture over the text, or takes it away, when it changed or the text under it
  // was drawn again.
  void presentPicture(bool textRedrawn);

  bool inputIsTerminal_ = false;
  bool outputIsTerminal_ = false;
  bool started_ = false;
  bool inputEnded_ = false;
  // Output that is not a terminal: rows written since the screen was last sent.
  bool plainRowsPending_ = false;
  KeyDecoder decoder_;
  TerminalRenderer renderer_;
  std::optional<GraphicsProtocol> protocol_;
  // The cell size the terminal gave in its answers, if it did.
  std::optional<PixelSize> cellPixels_;
  // What the terminal shows of the graphics screen, to redraw only on change.
  std::unique_ptr<Framebuffer> shownGraphics_;
  // The true-colour picture the terminal shows now.
  std::shared_ptr<const TrueColourPicture> shownPicture_;
};

}  // namespace platform
