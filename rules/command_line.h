#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: the game opens when it is given no option of its own; --help and
// --version answer on standard output and end the program, before any window or display is needed.

#include <string>
#include <string_view>
#include <vector>

namespace zok {

struct CommandLine {
  bool play = true;  // open the game; otherwise end at once with exit_code
  int exit_code = 0;
  std::string out, err;  // UTF-8 texts for standard output and standard error
};

// `args` are the arguments after the program's name. Options start with "--" (and "-h"); the other
// arguments are left to the windowing toolkit, whose own options take a single dash.
CommandLine read_command_line(std::string_view program, const std::vector<std::string_view>& args,
                              std::string_view version);

}  // namespace zok
