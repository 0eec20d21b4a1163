#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program asks of the system around it: message boxes, the beep, printing a window, the
// random source and the clock, and the data file on disk. The real implementation sits on Qt and the
// standard library; tests use ScriptedPlatform.

#include <optional>
#include <string>

namespace zok {

class Form;

enum class PrintResult { Printed, Cancelled, Failed };

// The answer a question box proposes: the one that Return gives.
enum class Answer { Yes, No };

class Platform {
 public:
  virtual ~Platform() = default;

  // An OK message box; texts are UTF-8. The description is what a screen reader adds to the
  // text when asked (the cell and the value a question is about); most boxes have none.
  virtual void message(const std::string& text, const std::string& title, const std::string& description = {}) = 0;
  // A Yes/No question with the question-mark icon; true for Yes. A question whose Yes destroys data
  // proposes No.
  virtual bool ask(const std::string& text, const std::string& title, const std::string& description = {},
                   Answer proposed = Answer::Yes) = 0;
  virtual void beep() = 0;

  // Prints the picture of a form's client area on one page.
  virtual PrintResult print(Form& form) = 0;

  // The pseudo-random source: reseed from the clock, then numbers uniform in [0, 1).
  virtual void reseed() = 0;
  virtual double random() = 0;
  // Seconds since midnight, with a fraction.
  virtual double time_of_day() = 0;

  // The whole content of a file, or nothing when it cannot be read (missing, unreadable), errno then
  // saying why (ENOENT for a missing file).
  virtual std::optional<std::string> read_file(const std::string& path) = 0;
  // Replaces a file's content atomically; false when it cannot be written (the old file stays), errno
  // then saying why.
  virtual bool write_file(const std::string& path, const std::string& bytes) = 0;

  // The decimal separator of the user's regional settings ("," in French settings).
  virtual char decimal_separator() = 0;

  // The screen area windows may use, in twips: left, top, width, height.
  struct Area {
    int left = 0, top = 0, width = 0, height = 0;
  };
  virtual Area screen_area() = 0;
};

}  // namespace zok
