#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "terminal/key.h"
#include "terminal/pixel_size.h"
#include "terminal/text_screen.h"

namespace platform {

class Framebuffer;
struct TrueColourPicture;

// A line typed at the console. `cut` is true when a key was dropped because the line had
// reached the last column (since it was last empty): the text is then not what was typed.
struct TypedLine {
  std::string text;
  bool cut = false;
};

// The text console of the programs: output changes the TextScreen model, a device shows
// it. Reads block; when input has ended they throw EndOfInput.
class Console {
 public:
  Console() = default;
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;
  virtual ~Console() = default;

  const TextScreen& screen() const { return screen_; }

  void clear();
  void setColours(int fg, int bg);
  void locate(int row, int col);
  void print(std::string_view utf8);
  void newline();

  // One key, without echo.
  Key readKey();
  // A typed line with echo at the cursor, ended by Enter; Backspace, Delete, Left, Right,
  // Home and End edit it, Escape empties it, and it cannot grow past the last column (a
  // character typed beyond it is dropped, and the line says so). Afterwards the cursor
  // stands at the start of the next line. Input that ends in the middle of a line gives
  // that line; input that ends before it gives EndOfInput.
  TypedLine readTypedLine();
  std::string readLine() { return readTypedLine().text; }

  // Switches to the graphics screen, which shows `framebuffer` (the console keeps a
  // pointer and shows its current content whenever it waits for input), and back. The
  // text screen comes back exactly as it was.
  void enterGraphics(const Framebuffer& framebuffer);
  void leaveGraphics();
  const Framebuffer* graphics() const { return graphics_; }

  // A true-colour picture over the top rows of the text screen (as many as it says), shown
  // by a device that shows images; the text screen goes on being shown around it. None hides
  // it. picturePixels tells the size a picture over that many rows should have on this
  // device, or nothing where the device shows no images (the program then draws a text
  // picture in those rows).
  virtual std::optional<PixelSize> picturePixels(int rows) {
    (void)rows;
    return std::nullopt;
  }
  void showPicture(std::shared_ptr<const TrueColourPicture> picture) { picture_ = std::move(picture); }
  const std::shared_ptr<const TrueColourPicture>& picture() const { return picture_; }

  // Gives the terminal back as it was found, before this process is replaced by another
  // program or ends.
  virtual void releaseTerminal() {}

 protected:
  // The next key from the device; throws EndOfInput when there is none to come.
  virtual Key nextKey() = 0;
  // Shows the text model, or the framebuffer while in graphics.
  virtual void present() {}
  // Everything written, in order, as a stream of text: '\n' for a line end, '\f' for a
  // clear. A transcript uses it.
  virtual void recordOutput(std::string_view) {}
  // Called just before row 1 scrolls off the top of the screen, and just before the screen
  // is cleared, while screen() still shows it: devices without a screen (a pipe, a file)
  // take the rows as they stand from here.
  virtual void beforeScroll() {}
  virtual void beforeClear() {}

 private:
  void newlineOnScreen();

  TextScreen screen_;
  const Framebuffer* graphics_ = nullptr;
  std::shared_ptr<const TrueColourPicture> picture_;
};

}  // namespace platform
