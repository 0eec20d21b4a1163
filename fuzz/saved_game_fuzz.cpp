// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the saved-game reader. Whatever it accepts must be safe to replay (every
// number within the range the replay indexes with) and must be exactly what the writer makes of it,
// but for what the writer drops from the names.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "rules/noms.h"
#include "rules/saved_game_record.h"

namespace {

void verifier(bool condition) {
  if (!condition) std::abort();
}

void verifier_coups(const zok::PartieEnregistree& partie) {
  verifier(partie.nb_joueurs == 1 || partie.nb_joueurs == 2);
  verifier(partie.coups.size() == 39u * partie.nb_joueurs);
  for (const zok::Coup& coup : partie.coups) {
    verifier(coup.lancers >= 1 && coup.lancers <= 3);
    verifier(coup.case_jouee >= 0 && coup.case_jouee < 39 * partie.nb_joueurs);
    for (int r = 0; r < coup.lancers; ++r) {
      bool lance = false;
      for (int d = 0; d < 5; ++d) {
        verifier(coup.valeurs[r][d] >= 1 && coup.valeurs[r][d] <= 6);
        lance = lance || coup.relances[r][d] == 1;
      }
      verifier(lance);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view texte(reinterpret_cast<const char*>(data), size);
  for (std::size_t position : zok::positions_parties(texte)) verifier(texte[position] == '<');

  std::optional<zok::PartieEnregistree> partie = zok::lire_partie(texte);
  if (!partie) return 0;
  verifier_coups(*partie);
  std::string record = zok::ecrire_partie(*partie);
  // The writer drops from the names what a name may not hold (a control character, say): the record
  // is then the text without them.
  bool noms_permis = true;
  for (std::string& nom : partie->joueurs) {
    std::string permis = zok::nom_permis(nom);
    noms_permis = noms_permis && permis == nom;
    nom = permis;
  }
  std::size_t sans_fin = record.size() - 2;  // a record ends with ">" and two spaces
  if (noms_permis) verifier(texte.substr(0, sans_fin) == std::string_view(record).substr(0, sans_fin));
  verifier(zok::lire_partie(record) == partie);
  return 0;
}
