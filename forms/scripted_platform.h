#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// A platform for tests: questions answered from a queue, every message recorded, dice from a fixed
// sequence, a manual clock, and real files that can be made to fail on demand.

#include <deque>
#include <string>
#include <vector>

#include "rules/platform.h"

namespace zok {

class ScriptedPlatform : public Platform {
 public:
  struct Shown {
    enum class Type { Message, Question } type;
    std::string text;
    std::string title;
    std::string description{};
    Answer proposed = Answer::Yes;  // questions: the answer that Return gives
    bool operator==(const Shown&) const = default;
  };

  // Answers given to the next questions, in order; when none is queued the answer is Yes.
  std::deque<bool> answers;
  // Faces the next rolled dice show, in order; when none is queued the dice show 1.
  std::deque<int> dice;
  std::vector<Shown> shown;  // every message and question, in order
  int beeps = 0;
  int reseeds = 0;
  double clock = 0;  // time_of_day
  bool fail_reads = false;
  bool fail_writes = false;
  int writes = 0;  // physical writes done
  int reads = 0;   // physical reads tried
  std::vector<std::string> printed;  // names of the forms printed
  PrintResult print_result = PrintResult::Printed;
  Area area{0, 0, 1920 * 15, 1080 * 15};
  char separator = ',';

  void message(const std::string& text, const std::string& title, const std::string& description = {}) override;
  bool ask(const std::string& text, const std::string& title, const std::string& description = {},
           Answer proposed = Answer::Yes) override;
  void beep() override { ++beeps; }
  PrintResult print(Form& form) override;
  void reseed() override { ++reseeds; }
  double random() override;
  double time_of_day() override { return clock; }
  std::optional<std::string> read_file(const std::string& path) override;
  bool write_file(const std::string& path, const std::string& bytes) override;
  Area screen_area() override { return area; }
  char decimal_separator() override { return separator; }
};

}  // namespace zok
