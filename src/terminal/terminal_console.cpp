/*
 * Connects the console model to standard input and output. On a terminal, present brings the
 * window up to date through the renderer or an image protocol, and the shown members remember what
 * is there so that unchanged content is not sent again. On other output present does nothing, and
 * rows leave through beforeScroll, beforeClear and releaseTerminal instead. Input bytes pass from
 * readByte through the decoder to nextKey. A wakeup noticed while waiting makes the console forget
 * what is shown and present again, so drawing can also happen in the middle of a read.
 */
#include "terminal/terminal_console.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "terminal/end_of_input.h"
#include "graphics/kitty_graphics.h"
#include "graphics/true_colour_picture.h"
#include "terminal/plain_text_rows.h"
#include "terminal/terminal_session.h"
#include "system/program_start.h"
#include "system/word_wrap.h"

namespace platform {

namespace {

constexpr int kEscapeWaitMs = 40;

}  // namespace

TerminalConsole::TerminalConsole() {
  // Must come first, because isatty and acquire below look at the descriptors as this call leaves
  // them.
  openMissingStandardDescriptors();
  inputIsTerminal_ = ::isatty(STDIN_FILENO) == 1;
  outputIsTerminal_ = ::isatty(STDOUT_FILENO) == 1;
  terminal_session::acquire(STDIN_FILENO, STDOUT_FILENO);
}

TerminalConsole::~TerminalConsole() { releaseTerminal(); }

void TerminalConsole::releaseTerminal() {
  if (!outputIsTerminal_ && plainRowsPending_) {
    writeOut(plainTextScreen(screen()));
    // The destructor releases again after an explicit release; clearing the flag keeps the last
    // screen from being sent twice.
    plainRowsPending_ = false;
  }
  terminal_session::release();
  // A later present then enters the screen again and draws from nothing.
  started_ = false;
  renderer_.invalidate();
}

void TerminalConsole::writeOut(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    // An interrupted write is repeated, and a partial one goes on with the remaining bytes. Other
    // errors drop the rest without a report to the caller.
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// The text itself is not needed, since the rows are taken from the screen model; only the fact
// that something was written counts.
void TerminalConsole::recordOutput(std::string_view) { plainRowsPending_ = true; }

void TerminalConsole::beforeScroll() {
  if (!outputIsTerminal_) writeOut(plainTextRow(screen(), 1));
}

void TerminalConsole::beforeClear() {
  if (outputIsTerminal_) return;
  const std::string rows = plainTextScreen(screen());
  // A blank screen sends neither rows nor '\f', so clearing twice in a row leaves no empty page in
  // the output.
  if (!rows.empty()) writeOut(rows + "\f");
  plainRowsPending_ = false;
}

void TerminalConsole::ensureStarted() {
  if (started_) return;
  started_ = true;
  terminal_session::enterScreen();
  renderer_.invalidate();
}

bool TerminalConsole::windowLargeEnough(int& cols, int& rows) const {
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
    cols = TextScreen::kCols;
    rows = TextScreen::kRows;
    return true;  // a terminal that does not tell its size is taken at its word
  }
  cols = size.ws_col;
  rows = size.ws_row;
  return cols >= TextScreen::kCols && rows >= TextScreen::kRows;
}

void TerminalConsole::waitForLargeWindow() {
  int cols = 0;
  int rows = 0;
  bool shownNotice = false;
  while (!windowLargeEnough(cols, rows)) {
    const std::string text =
        "La ventana es demasiado pequeña para este programa: necesita 80 columnas y 25 filas, "
        "y ahora tiene " +
        std::to_string(cols) + " columnas y " + std::to_string(rows) + " filas. Agrande la ventana para continuar.";
    // The notice takes the whole window: an inline image goes with what it covers.
    std::string out = protocol_ == GraphicsProtocol::Kitty ? kittyDeleteAll() : std::string();
    out += "\x1b[0m\x1b[2J\x1b[H";
    int row = 1;
    for (const std::string& line : wrapWords(text, cols)) {
      // Lines that do not fit the small window are left out. Each line is placed by its row
      // number, so no line end can scroll the notice.
      if (row > rows) break;
      out += "\x1b[" + std::to_string(row++) + ";1H" + line;
    }
    writeOut(out);
    shownNotice = true;
    // The wait ends at a wakeup or after half a second, so a new size is noticed even without a
    // wakeup. With no descriptor, poll gets no entries and merely sleeps.
    pollfd wake{terminal_session::wakeupFd(), POLLIN, 0};
    ::poll(&wake, wake.fd >= 0 ? 1 : 0, 500);
    terminal_session::takeWakeups();
  }
  if (shownNotice) forgetWhatIsShown();
}

void TerminalConsole::forgetWhatIsShown() {
  renderer_.invalidate();
  shownGraphics_.reset();
  shownPicture_.reset();
}

std::optional<PixelSize> TerminalConsole::picturePixels(int rows) {
  if (!outputIsTerminal_) return std::nullopt;
  ensureStarted();
  const GraphicsProtocol protocol = graphicsProtocol();
  if (protocol == GraphicsProtocol::Blocks) return std::nullopt;
  // The cell's size from the window's, where the terminal tells it, else from its answer to
  // the cell size query. A kitty image is scaled to its cells, so a common 10 x 20 serves;
  // a sixel image takes its own pixels, and one of a guessed size could cover the lines
  // under it or stop short: none then, and the program draws its text picture.
  int cellWidth = 10;
  int cellHeight = 20;
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0 && size.ws_xpixel > 0 &&
      size.ws_ypixel > 0) {
    // Whole pixels only: 1290 pixels over 120 columns give 10, not 10.75.
    cellWidth = size.ws_xpixel / size.ws_col;
    cellHeight = size.ws_ypixel / size.ws_row;
  } else if (cellPixels_) {
    cellWidth = cellPixels_->width;
    cellHeight = cellPixels_->height;
  } else if (protocol == GraphicsProtocol::Sixel) {
    return std::nullopt;
  }
  constexpr int kLargestCell = 64;
  // The lower bounds also catch a division that came out as 0. A 10 x 20 cell and 8 rows then give
  // a picture of 800 x 160 pixels.
  cellWidth = std::clamp(cellWidth, 4, kLargestCell);
  cellHeight = std::clamp(cellHeight, 8, kLargestCell);
  return PixelSize{.width = TextScreen::kCols * cellWidth, .height = rows * cellHeight};
}

void TerminalConsole::presentPicture(bool textRedrawn) {
  const std::shared_ptr<const TrueColourPicture>& wanted = picture();
  const bool images = protocol_ && *protocol_ != GraphicsProtocol::Blocks;
  if (!wanted || !images) {
    if (shownPicture_ && protocol_ == GraphicsProtocol::Kitty) writeOut(kittyDeleteAll());
    if (shownPicture_ && protocol_ == GraphicsProtocol::Sixel) {
      // The image's pixels stay until the text under them is drawn again.
      renderer_.invalidate();
      writeOut("\x1b[0m\x1b[2J" + renderer_.update(screen()));
    }
    shownPicture_.reset();
    return;
  }
  // Pictures are compared by pointer, not by content. Redrawn text may have overwritten the image,
  // so in that case the same picture is sent again.
  if (wanted == shownPicture_ && !textRedrawn) return;
  // ESC 7 saves the cursor and ESC 8 below restores it, so the picture does not move it from where
  // the text left it. The literals are split because "\x1b7" would read the 7 as part of the hex
  // number.
  std::string out = "\x1b" "7\x1b[1;1H";
  if (*protocol_ == GraphicsProtocol::Kitty) {
    out += kittyDeleteAll() + encodeKittyPicture(*wanted);
  } else {
    out += encodeSixelPicture(*wanted);
  }
  out += "\x1b" "8";
  writeOut(out);
  shownPicture_ = wanted;
}

void TerminalConsole::present() {
  if (!outputIsTerminal_) return;
  ensureStarted();
  // Taken before drawing, so that the renderer and the remembered graphics do not skip content the
  // window may have lost.
  if (terminal_session::takeWakeups()) forgetWhatIsShown();
  waitForLargeWindow();
  if (const Framebuffer* framebuffer = graphics()) {
    presentGraphics(*framebuffer);
    return;
  }
  if (shownGraphics_) {
    // Back from graphics: the text screen is drawn again in full.
    if (protocol_ == GraphicsProtocol::Kitty) writeOut(kittyDeleteAll());
    // The last sequence shows the cursor again, which presentGraphics hides for a block picture.
    writeOut("\x1b[0m\x1b[2J\x1b[?25h");
    shownGraphics_.reset();
    renderer_.invalidate();
  }
  const std::string text = renderer_.update(screen());
  writeOut(text);
  if (picture() || shownPicture_) presentPicture(!text.empty());
}

GraphicsProtocol TerminalConsole::graphicsProtocol() {
  if (protocol_) return *protocol_;
  // Set before asking, because readByte can handle a wakeup, which presents and may come back
  // here; the nested call then returns Blocks instead of sending the queries a second time. It is
  // also the answer when there is no terminal to ask.
  protocol_ = GraphicsProtocol::Blocks;
  if (!inputIsTerminal_ || inputEnded_) return *protocol_;
  // Ask the terminal; keys typed meanwhile are kept for the key reads.
  writeOut(graphicsQueries());
  // Every terminal answers the device attributes at once; one that stays silent for a
  // second and a half (or chatters past any answer's length) is taken to have neither.
  constexpr int kSilentPeriods = 30;
  constexpr int kPeriodMs = 50;
  constexpr std::size_t kLongestReplies = 4096;
  std::string replies;
  int silent = 0;
  // Silent periods add up and a received byte does not reset them: 30 of 50 ms make 1500 ms of
  // silence in total.
  while (silent < kSilentPeriods && replies.size() < kLongestReplies && !graphicsRepliesComplete(replies)) {
    unsigned char byte = 0;
    bool timedOut = false;
    if (!readByte(byte, kPeriodMs, timedOut)) {
      inputEnded_ = true;
      break;
    }
    if (timedOut) {
      ++silent;
    } else {
      replies.push_back(static_cast<char>(byte));
    }
  }
  protocol_ = protocolFromReplies(replies);
  cellPixels_ = cellPixelsFromReplies(replies);
  // nextKey takes decoded keys before it reads, so what was typed during the query comes out ahead
  // of later input.
  for (unsigned char byte : withoutGraphicsReplies(replies)) decoder_.feed(byte);
  return *protocol_;
}

void TerminalConsole::presentGraphics(const Framebuffer& framebuffer) {
  // Compares content with a private copy, since the caller's framebuffer can change behind the
  // same pointer between two calls.
  if (shownGraphics_ && *shownGraphics_ == framebuffer) return;
  const GraphicsProtocol protocol = graphicsProtocol();
  if (protocol == GraphicsProtocol::Blocks) {
    if (!shownGraphics_) writeOut("\x1b[?25l");
    writeOut(renderer_.update(blockScreen(framebuffer)));
  } else {
    writeOut(inlineImage(framebuffer, protocol));
    // The image has covered the cells the renderer believes are shown, so its next update must not
    // rely on them.
    renderer_.invalidate();
  }
  shownGraphics_ = std::make_unique<Framebuffer>(framebuffer);
}

void TerminalConsole::handleWakeups() {
  if (!outputIsTerminal_) {
    // Taken even with no screen to redraw, since readByte polls their descriptor in this case too.
    terminal_session::takeWakeups();
    return;
  }
  if (terminal_session::takeWakeups()) {
    forgetWhatIsShown();
    present();
  }
}

// There are three outcomes: true with a byte, true with timedOut set and no byte, and false at the
// end of input or on an error. A timeout of -1 waits without limit, and an interruption or wakeup
// starts the full timeout again.
bool TerminalConsole::readByte(unsigned char& byte, int timeoutMs, bool& timedOut) {
  timedOut = false;
  for (;;) {
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {terminal_session::wakeupFd(), POLLIN, 0}};
    const int count = fds[1].fd >= 0 ? 2 : 1;
    const int ready = ::poll(fds, static_cast<nfds_t>(count), timeoutMs);
    if (ready < 0) {
      if (errno == EINTR) {
        handleWakeups();
        continue;
      }
      return false;
    }
    if (ready == 0) {
      timedOut = true;
      return true;
    }
    if (count == 2 && (fds[1].revents & POLLIN)) handleWakeups();
    // Hang-up and error states also lead to read: it still delivers bytes left in a pipe, and its
    // result then tells the end.
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) {
      const ssize_t n = ::read(STDIN_FILENO, &byte, 1);
      if (n == 1) return true;
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      return false;  // end of file, or the terminal is gone (EIO)
    }
  }
}

Key TerminalConsole::nextKey() {
  for (;;) {
    if (decoder_.hasKey()) return decoder_.takeKey();
    if (inputEnded_) {
      // An Escape or cut character that was the very last input still comes out as a key before
      // EndOfInput is thrown.
      decoder_.flush();
      if (decoder_.hasKey()) return decoder_.takeKey();
      throw EndOfInput();
    }
    // The short wait applies only while the decoder holds bytes back from a terminal. A pipe may
    // pause in the middle of a sequence, so there the wait goes on until more bytes or the end
    // arrive.
    const int timeout = decoder_.pending() && inputIsTerminal_ ? kEscapeWaitMs : -1;
    unsigned char byte = 0;
    bool timedOut = false;
    if (!readByte(byte, timeout, timedOut)) {
      inputEnded_ = true;
      continue;
    }
    if (timedOut) {
      decoder_.flush();
      continue;
    }
    decoder_.feed(byte);
  }
}

}  // namespace platform
