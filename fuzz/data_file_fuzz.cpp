// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the data file reader as the file's content, then writes one field. The
// reader may only add (spaces that complete an entry, missing keys with their defaults): every byte
// of the file stays, in order; what it makes needs no second repair; a field write changes its own
// 16 characters and nothing else, and keeps them on their line; the disk gets exactly the text.
// The first input byte picks the key written, the next 16 are its value, the rest is the file; from
// 0xFC on, that first byte also makes the file its rest repeated to some megabytes, where a repair
// that grows faster than the file's size runs out of time. The value also goes into a fresh file
// whose separating characters are all line breaks: it reads as the same file with spaces there.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "rules/data_file.h"
#include "rules/platform.h"
#include "rules/utf8.h"

namespace {

void verifier(bool condition) {
  if (!condition) std::abort();
}

// A platform whose only file is the fuzzed text; what is written is kept for the checks.
struct Disque : zok::Platform {
  std::string fichier, ecrit;
  void message(const std::string&, const std::string&, const std::string&) override {}
  bool ask(const std::string&, const std::string&, const std::string&, zok::Answer) override { return false; }
  void beep() override {}
  zok::PrintResult print(zok::Form&) override { return zok::PrintResult::Failed; }
  void reseed() override {}
  double random() override { return 0; }
  double time_of_day() override { return 0; }
  std::optional<std::string> read_file(const std::string&) override { return fichier; }
  bool write_file(const std::string&, const std::string& bytes) override {
    ecrit = bytes;
    return true;
  }
  char decimal_separator() override { return ','; }
  Area screen_area() override { return {}; }
};

// Every byte of `avant` appears in `apres`, in the same order.
bool garde_tout(std::string_view avant, std::string_view apres) {
  std::size_t j = 0;
  for (char c : avant) {
    while (j < apres.size() && apres[j] != c) ++j;
    if (j == apres.size()) return false;
    ++j;
  }
  return true;
}

// A fresh file with the value in the key's field, and the same file with a line break (CR or LF as
// `cr` says) as every separating character: when the first needs no repair, the second needs none
// either and reads the same fields.
void separateurs_en_fin_de_ligne(const std::string& cle, std::string_view valeur, bool cr) {
  constexpr std::size_t ligne = 7 + 1 + 16 + 2;  // key, separator, field, CR-LF
  const auto& cles = zok::table_des_cles();
  std::string espaces = zok::contenu_initial(), sauts;
  for (std::size_t k = 0; k < cles.size(); ++k)
    if (cles[k].cle == cle)
      for (std::size_t c = 0; c < 16; ++c)
        espaces[k * ligne + 8 + c] = valeur[c] == '\r' || valeur[c] == '\n' ? ' ' : valeur[c];
  sauts = espaces;
  for (std::size_t k = 0; k < cles.size(); ++k) sauts[k * ligne + 7] = cr ? '\r' : '\n';
  zok::Disposition d_espaces, d_sauts;
  std::string repare = espaces;
  if (zok::reparer(repare, d_espaces)) return;
  repare = sauts;
  verifier(!zok::reparer(repare, d_sauts));
  verifier(d_sauts.champs == d_espaces.champs && d_sauts.debut_parties == d_espaces.debut_parties);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 17) return 0;
  const auto& cles = zok::table_des_cles();
  const std::string& cle = cles[data[0] % cles.size()].cle;
  std::string_view valeur(reinterpret_cast<const char*>(data) + 1, 16);
  separateurs_en_fin_de_ligne(cle, valeur, data[0] & 1);

  Disque disque;
  disque.fichier.assign(reinterpret_cast<const char*>(data) + 17, size - 17);
  constexpr std::size_t grand = 4 << 20;
  if (data[0] >= 0xFC && !disque.fichier.empty()) {
    const std::string motif = disque.fichier;
    while (disque.fichier.size() < grand) disque.fichier += motif;
  }
  zok::DataFile fichier(disque, "zok.ini");
  fichier.lire_ini();
  const std::string lu = fichier.contenu_ini();
  verifier(garde_tout(disque.fichier, lu));

  std::string encore = lu;
  zok::Disposition disposition;
  verifier(!zok::reparer(encore, disposition));
  verifier(encore == lu);
  verifier(disposition.debut_parties <= lu.size());
  for (const auto& entree : cles) verifier(zok::character_count(fichier.lire_champ(entree.cle)) == 16);

  fichier.ecrire_ini(cle, valeur);
  const std::string& apres = fichier.contenu_ini();
  verifier(apres.size() == lu.size());
  const std::string champ = fichier.lire_champ(cle);
  verifier(champ.find_first_of("\r\n") == std::string::npos);
  std::size_t debut = std::string::npos, fin = 0;
  for (std::size_t i = 0; i < lu.size(); ++i)
    if (lu[i] != apres[i]) {
      if (debut == std::string::npos) debut = i;
      fin = i;
    }
  verifier(debut == std::string::npos || fin - debut < 16);
  encore = apres;
  verifier(!zok::reparer(encore, disposition));

  verifier(fichier.flush());
  verifier(disque.ecrit.empty() ? !fichier.pending() : disque.ecrit == apres);
  return 0;
}
