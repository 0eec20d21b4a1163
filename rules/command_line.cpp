// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/command_line.h"

namespace zok {

// Scans the arguments in order and returns at the first one that decides: a help or version
// request ends with code 0, an unknown double-dash option with code 2 and a text for standard
// error.
CommandLine read_command_line(std::string_view program, const std::vector<std::string_view>& args,
                              std::string_view version) {
  const std::string nom(program);
  for (std::string_view arg : args) {
    if (arg == "--help" || arg == "-h")
      return {false, 0,
              "Utilisation : " + nom +
                  " [OPTION]\n"
                  "Jeu de dés pour un ou deux joueurs. Sans option, ouvre la fenêtre du jeu.\n"
                  "\n"
                  "  -h, --help     affiche cette aide et quitte\n"
                  "      --version  affiche la version et quitte\n",
              ""};
    if (arg == "--version") return {false, 0, nom + " (Zok) version " + std::string(version) + "\n", ""};
    // Must follow the tests of the two known "--" options, which it would catch too; "-x" or a
    // bare word passes.
    if (arg.starts_with("--"))
      return {false, 2, "",
              nom + " : option inconnue « " + std::string(arg) + " »\nEssayez « " + nom +
                  " --help » pour en savoir plus.\n"};
  }
  return {};
}

}  // namespace zok
