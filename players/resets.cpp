/*
 * Puts groups of data file keys back to their defaults, one command per group. Each single command
 * hands effacer a question and key prefixes; the combined ones set sans_confirmation around a run
 * of single commands to silence their questions. The changes go through ecrire_ini into the text
 * in memory and reach the disk at the next flush.
 */
#include <initializer_list>
#include <string_view>

#include "app/platform.h"
#include "app/program.h"
#include "ui/feuille1.h"

namespace zok {

namespace {

// Asks the command's question unless a combined command runs, then writes every key that starts with
// one of the prefixes back to its default, in file order (within a record rank, the name before the
// value).
void effacer(Feuille1& f, const char* question, std::initializer_list<std::string_view> prefixes, bool relire = true) {
  // A refusal leaves before anything is read or written.
  if (f.sans_confirmation == 0 && !f.prog.platform.ask(question, "Zok")) return;
  DataFile& ini = f.prog.ini;
  if (relire) ini.lire_ini();
  // A prefix such as "r3c" takes both the "r3cn" names and the "r3cv" values of a record table.
  for (const EntreeIni& e : table_des_cles())
    for (std::string_view prefixe : prefixes)
      if (e.cle.starts_with(prefixe)) ini.ecrire_ini(e.cle, e.defaut);
}

}  // namespace

void Feuille1::m_eparties() {
  effacer(*this, "Etes vous sûr de vouloir effacer les meilleures parties ?", {"rn  ", "rv  "});
}

void Feuille1::m_e3pc() {
  effacer(*this, "Etes vous sûr de vouloir effacer les meilleures 3 petites colonnes ?", {"r3c"});
}

void Feuille1::m_e1pc() {
  effacer(*this, "Etes vous sûr de vouloir effacer les meilleures petites colonnes ?", {"r1c"});
}

void Feuille1::m_e1gc() {
  effacer(*this, "Etes vous sûr de vouloir effacer les meilleures grandes colonnes ?", {"rgc"});
}

void Feuille1::m_emaxmin() {
  effacer(*this, "Etes vous sûr de vouloir effacer les meilleurs maxis + minis ?", {"rmm"});
}

void Feuille1::m_enbzc() {
  effacer(*this, "Etes vous sûr de vouloir effacer les meilleurs nbres de zoks et carrés ?", {"rnc", "rnz"});
}

void Feuille1::m_cinqdix() {
  effacer(*this, "Etes vous sûr de vouloir effacer les meilleures 5 et 10 parties ?", {"r5p", "r0p"});
}

void Feuille1::m_etoutes() {
  sans_confirmation = 1;
  m_eparties();
  m_e3pc();
  m_e1pc();
  m_e1gc();
  m_emaxmin();
  m_enbzc();
  sans_confirmation = 0;
}

void Feuille1::m_estatp() {
  effacer(*this, "Etes vous sûr de vouloir effacer les statistiques des parties ?", {"nbpart]", "tot"});
}

void Feuille1::m_estatd() {
  // The face keys run from "* 1***]" to "* 6***]". With false, the defaults go into the text
  // already in memory.
  effacer(*this, "Etes vous sûr de vouloir effacer les statistiques des dés ?", {"* "}, false);
}

void Feuille1::m_erepartition() {
  effacer(*this, "Etes vous sûr de vouloir effacer la répartition des scores ?", {"tra "});
}

void Feuille1::m_etout() {
  if (!prog.platform.ask("Etes vous sûr de vouloir effacer toutes les données ?", "Zok")) return;
  m_etoutes();
  // m_etoutes has put the flag back to 0; without setting it again each of the three commands
  // below would ask its own question.
  sans_confirmation = 1;
  m_erepartition();
  m_estatp();
  m_estatd();
  sans_confirmation = 0;
}

}  // namespace zok
