// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/command_line.h"

#include "rules/command_line.h"

#include "rules/cp1252.h"

namespace zok {

namespace {

// The program's texts are Windows-1252; a terminal reads UTF-8. The program's name and the argument
// come from the command line, already in the terminal's encoding.
std::string texte(std::string_view cp1252) { return cp1252_to_utf8(cp1252); }

}  // namespace

CommandLine read_command_line(std::string_view program, const std::vector<std::string_view>& args,
                              std::string_view version) {
  const std::string nom(program);
  for (std::string_view arg : args) {
    if (arg == "--help" || arg == "-h")
      return {false, 0,
              texte("Utilisation : ") + nom + " [OPTION]\n" +
                  texte("Jeu de dés pour un ou deux joueurs. Sans option, ouvre la fenêtre du jeu.\n"
                        "\n"
                        "  -h, --help     affiche cette aide et quitte\n"
                        "      --version  affiche la version et quitte\n"),
              ""};
    if (arg == "--version") return {false, 0, nom + " (Zok) version " + std::string(version) + "\n", ""};
    if (arg.starts_with("--"))
      return {false, 2, "",
              nom + texte(" : option inconnue « ") + std::string(arg) + texte(" »\nEssayez « ") + nom +
                  texte(" --help » pour en savoir plus.\n")};
  }
  return {};
}

}  // namespace zok
