// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet of the strategy engine: column orders, scores, totals and the score table of the throws.
#include "strategy/feuille.h"

#include <bit>
#include <cstdlib>
#include <sstream>

namespace zok::strategie {
namespace {

// Built by the first caller and shared from then on, so construire runs once.
const Tables& tables() {
  static const Tables t = [] {
    Tables x;
    x.construire();
    return x;
  }();
  return t;
}

// The lines of a column used (bit l for line l).
int lignes_utilisees(const Position& p, int colonne) {
  int masque = 0;
  for (int l = 0; l < 13; ++l)
    if (p.utilisee[static_cast<std::size_t>(cellule(colonne, l))]) masque |= 1 << l;
  return masque;
}

}  // namespace

// Takes the lowest permitted line. The empty mask is handled apart because countr_zero of 0 would
// give the width of the type, not a line.
int ligne_ouverte(const Position& p, int colonne) {
  const int permises = lignes_permises(colonne, lignes_utilisees(p, colonne));
  return permises == 0 ? -1 : std::countr_zero(static_cast<unsigned>(permises));
}

// Each column's 13-bit mask moves to its own place, at bit 0, 13 or 26. The cast comes before the
// shift because the last column reaches bit 38, beyond a 32-bit int.
std::uint64_t cases_legales(const Position& p) {
  std::uint64_t cases = 0;
  for (int c = 0; c < 3; ++c)
    cases |= static_cast<std::uint64_t>(lignes_permises(c, lignes_utilisees(p, c))) << cellule(c, 0);
  return cases;
}

std::vector<int> liste_cases(std::uint64_t cases) {
  std::vector<int> liste;
  for (int i = 0; i < nb_cases; ++i)
    if (cases >> i & 1) liste.push_back(i);
  return liste;
}

int valeur_paire(const Position& p, int c) {
  const int l = c % 13;
  // c - l is the first cell of the column (c = 20 has l = 7, so 13), to which the partner's line
  // is added. An unused partner and a struck one both read as 0.
  return en_paire(l) ? p.valeur[static_cast<std::size_t>(c - l + ligne_paire(l))] : 0;
}

int score_case(const Position& p, int c) { return score_ligne(tables(), p.des, c % 13, valeur_paire(p, c)); }

int total(const Position& p) { return totaux_feuille(p.valeur).total; }

bool terminee(const Position& p) {
  for (bool u : p.utilisee)
    if (!u) return false;
  return true;
}

// p is a copy, so the caller's position is unchanged. The dice keep their old faces; lancers back
// at 0 marks them as not yet rolled for the new turn. Whether the column orders allow c is left to
// the caller.
Position jouer(Position p, int c) {
  p.valeur[static_cast<std::size_t>(c)] = score_case(p, c);
  p.utilisee[static_cast<std::size_t>(c)] = true;
  p.lancers = 0;
  return p;
}

std::string texte_position(const Position& p) {
  std::string t;
  for (int i = 0; i < nb_cases; ++i)
    t += (p.utilisee[static_cast<std::size_t>(i)] ? std::to_string(p.valeur[static_cast<std::size_t>(i)]) : ".") + " ";
  t += "|";
  for (int d : p.des) t += " " + std::to_string(d);
  return t + " | " + std::to_string(p.lancers);
}

// Reads back what texte_position writes. Cells given as "." keep the defaults of Position, unused
// with value 0.
std::optional<Position> lire_position(const std::string& texte) {
  std::istringstream in(texte);
  Position p;
  std::string mot;
  for (int i = 0; i < nb_cases; ++i) {
    if (!(in >> mot)) return std::nullopt;
    if (mot == ".") continue;
    const int v = std::atoi(mot.c_str());
    // atoi gives 0 for a word that is not a number and ignores what follows the digits, so the
    // value is written out again and compared: "abc", "07" and "12x" are all refused.
    if (v < 0 || v > 50 || std::to_string(v) != mot) return std::nullopt;
    p.utilisee[static_cast<std::size_t>(i)] = true;
    p.valeur[static_cast<std::size_t>(i)] = v;
  }
  if (!(in >> mot) || mot != "|") return std::nullopt;
  for (int& d : p.des)
    if (!(in >> d) || d < 1 || d > 6) return std::nullopt;
  if (!(in >> mot) || mot != "|" || !(in >> p.lancers) || p.lancers < 0 || p.lancers > 3) return std::nullopt;
  // Anything after the roll count makes the line invalid.
  if (in >> mot) return std::nullopt;
  return p;
}

const Bareme& Bareme::instance() {
  static const Bareme b;
  return b;
}

Bareme::Bareme() {
  const Combinatoire& comb = Combinatoire::instance();
  for (int j = 0; j < nb_jets; ++j) {
    const Des& d = comb.des(j);
    const auto sj = static_cast<std::size_t>(j);
    for (int l = 0; l < 13; ++l) score[static_cast<std::size_t>(l)][sj] = static_cast<std::uint8_t>(score_ligne(tables(), d, l, 0));
    // Five dice add up to at most 30, hence 31 values of the other cell. The plain score table
    // above is filled with 0 for that value.
    for (int v = 0; v <= 30; ++v) {
      maxi[static_cast<std::size_t>(v)][sj] = static_cast<std::uint8_t>(score_ligne(tables(), d, ligne_maxi, v));
      mini[static_cast<std::size_t>(v)][sj] = static_cast<std::uint8_t>(score_ligne(tables(), d, ligne_mini, v));
    }
  }
}

}  // namespace zok::strategie
