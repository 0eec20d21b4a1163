// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "rules/command_line.h"

namespace zok {
namespace {

// Feeds argument lists to read_command_line and compares the whole answer: whether to play, the
// exit code and the text for each output. Toolkit options such as -platform let the game start
// with nothing printed, yet a --version after them is still answered.
TEST(CommandLine, AnswersItsOwnOptionsAndLeavesTheRestToTheToolkit) {
  const struct {
    std::vector<std::string_view> args;
    bool play;
    int exit_code;
    // A refused option fills err and leaves out empty, with code 2, even when --help follows it.
    std::string out, err;
  } cases[] = {
      {{}, true, 0, "", ""},
      {{"-platform", "offscreen"}, true, 0, "", ""},
      {{"--version"}, false, 0, "zokgame (Zok) version 1.2.3\n", ""},
      {{"-platform", "xcb", "--version"}, false, 0, "zokgame (Zok) version 1.2.3\n", ""},
      {{"-h"},
       false,
       0,
       "Utilisation : zokgame [OPTION]\n"
       "Jeu de d\xC3\xA9s pour un ou deux joueurs. Sans option, ouvre la fen\xC3\xAAtre du jeu.\n"
       "\n"
       "  -h, --help     affiche cette aide et quitte\n"
       "      --version  affiche la version et quitte\n",
       ""},
      {{"--jou\xC3\xA9", "--help"},
       false,
       2,
       "",
       "zokgame : option inconnue \xC2\xAB --jou\xC3\xA9 \xC2\xBB\n"
       "Essayez \xC2\xAB zokgame --help \xC2\xBB pour en savoir plus.\n"},
  };
  for (const auto& c : cases) {
    const CommandLine line = read_command_line("zokgame", c.args, "1.2.3");
    // front() on an empty vector is undefined, so the case without arguments gets its own label.
    const std::string what = c.args.empty() ? "(none)" : std::string(c.args.front());
    EXPECT_EQ(line.play, c.play) << what;
    EXPECT_EQ(line.exit_code, c.exit_code) << what;
    EXPECT_EQ(line.out, c.out) << what;
    EXPECT_EQ(line.err, c.err) << what;
  }
  // The long form is held to the short one's text, already checked above.
  EXPECT_EQ(read_command_line("zokgame", {"--help"}, "1.2.3").out, read_command_line("zokgame", {"-h"}, "1.2.3").out);
}

}  // namespace
}  // namespace zok
