#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// A program on the scripted platform with its data file in a fresh temporary folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "forms/scripted_platform.h"
#include "rules/cp1252.h"
#include "rules/data_file.h"
#include "windows/feuille1/feuille1.h"
#include "windows/program.h"

namespace zok::testing {

// A data file's bytes (Windows-1252) with the field of a key replaced by a value (UTF-8) padded to
// 16 characters.
inline std::string avec(std::string texte, std::string_view cle, std::string_view valeur) {
  texte.replace(texte.find(cle) + 8, 16, utf8_to_cp1252(texte16(valeur)));
  return texte;
}
// The 16-character field of a key in a data file's bytes, as UTF-8.
inline std::string champ(const std::string& texte, std::string_view cle) {
  return cp1252_to_utf8(texte.substr(texte.find(cle) + 8, 16));
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("zok-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  // The program goes last: the windows and forms a test builds on its app are destroyed before it.
  ~ProgramTest() override {
    prog_.reset();
    std::filesystem::remove_all(folder_);
  }

  std::string data_path() const { return (folder_ / "zok.ini").string(); }
  void write_data_file(const std::string& bytes) const {
    std::ofstream(data_path(), std::ios::binary) << bytes;
  }
  std::string data_file() const {
    std::ifstream in(data_path(), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  // Creates the program (the data file is created with its defaults when none was written).
  Program& program(Look look = Look::Standard) {
    if (!prog_) prog_ = std::make_unique<Program>(platform, data_path(), look);
    return *prog_;
  }
  // The program ends; the next program() is a new run, which reads the data file again.
  void end_program() { prog_.reset(); }
  // Opens the main window as a click on the splash window does, and returns it.
  Feuille1& main_window() {
    Program& p = program();
    if (!p.feuille1().loaded()) p.app.dispatch([&p] { p.app.focus(p.feuille1()); });
    return p.feuille1();
  }

  ScriptedPlatform platform;

 private:
  static inline int counter_ = 0;
  std::filesystem::path folder_;
  std::unique_ptr<Program> prog_;
};

}  // namespace zok::testing
