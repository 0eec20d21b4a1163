#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The platform on Qt: message boxes, the beep, printing, the screen area and the regional decimal
// separator; the clock, the random source and files come from the standard library.

#include <QString>
#include <functional>

#include "forms/random.h"
#include "rules/platform.h"

class QWidget;

namespace zok::qt {

class QtPlatform : public Platform {
 public:
  void message(const std::string& text, const std::string& title, const std::string& description = {}) override;
  bool ask(const std::string& text, const std::string& title, const std::string& description = {},
           Answer proposed = Answer::Yes) override;
  void beep() override;
  PrintResult print(Form& form) override;
  void reseed() override { random_.reseed(); }
  double random() override { return random_.next(); }
  double time_of_day() override;
  std::optional<std::string> read_file(const std::string& path) override;
  bool write_file(const std::string& path, const std::string& bytes) override;
  char decimal_separator() override;
  Area screen_area() override;

  // From now on no box is shown: a message is dropped and a question answered No (the screen is
  // gone, as when the program ends from exit()).
  void lose_screen() { screen_lost_ = true; }

  // Prints straight into this PDF file, with no dialog (for the tests). An empty path restores the
  // print dialog.
  void print_to_pdf(const QString& path) { pdf_path_ = path; }

  // Set by the backend. before_modal brings the screen up to date before a box opens, since a
  // handler may change what is shown and then ask a question; client_area gives the widget that
  // shows a form's client area (null when the form has no window).
  std::function<void()> before_modal;
  std::function<QWidget*(Form&)> client_area;

 private:
  QWidget* dialog_parent() const;

  ClockRandom random_;
  QString pdf_path_;
  bool screen_lost_ = false;
};

}  // namespace zok::qt
