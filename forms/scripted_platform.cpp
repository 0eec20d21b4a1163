// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/scripted_platform.h"

#include <cerrno>

#include "forms/files.h"
#include "forms/model.h"

namespace zok {

// Plays the user and the system for tests: messages and questions are recorded in one list, in the
// order they come. Answers and dice are taken from the front of queues filled beforehand, with a
// fixed result once a queue is empty. File calls reach real files unless a failure flag is set,
// which makes them fail with EIO.
void ScriptedPlatform::message(const std::string& text, const std::string& title, const std::string& description) {
  shown.push_back({Shown::Type::Message, text, title, description});
}

bool ScriptedPlatform::ask(const std::string& text, const std::string& title, const std::string& description,
                           Answer proposed) {
  shown.push_back({Shown::Type::Question, text, title, description, proposed});
  if (answers.empty()) return true;
  bool answer = answers.front();
  answers.pop_front();
  return answer;
}

PrintResult ScriptedPlatform::print(Form& form) {
  printed.push_back(form.name);
  return print_result;
}

double ScriptedPlatform::random() {
  int face = 1;
  if (!dice.empty()) {
    face = dice.front();
    dice.pop_front();
  }
  // The middle of the face's sixth of [0, 1): face 1 gives about 0.083 and face 6 about 0.917,
  // well away from the boundaries where rounding could change the face.
  return (face - 0.5) / 6.0;
}

std::optional<std::string> ScriptedPlatform::read_file(const std::string& path) {
  ++reads;
  if (fail_reads) {
    errno = EIO;
    return std::nullopt;
  }
  return read_whole_file(path);
}

bool ScriptedPlatform::write_file(const std::string& path, const std::string& bytes) {
  // A refused write is not counted, whereas read_file counts the attempt before it fails.
  if (fail_writes) {
    errno = EIO;
    return false;
  }
  ++writes;
  return write_file_atomically(path, bytes);
}

}  // namespace zok
