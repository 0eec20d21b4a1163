// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/saved_game_record.h"

#include <algorithm>
#include <bit>

#include "game/sheet.h"
#include "rules/cp1252.h"
#include "rules/noms.h"
#include "rules/utf8.h"

namespace zok {

namespace {

constexpr char espace_dans_un_nom = ']';

std::string deux_chiffres(int n) { return {char('0' + n / 10 % 10), char('0' + n % 10)}; }

int masque_lancer(const Coup& coup, int r) {
  int masque = 0;
  for (int d = 0; d < 5; ++d) masque |= (coup.relances[r][d] != 0) << d;
  return masque;
}

// The mask of roll r and the values of the dice it threw.
std::string donnees_lancer(const Coup& coup, int r) {
  int masque = masque_lancer(coup, r);
  std::string texte = deux_chiffres(masque);
  for (int d = 0; d < 5; ++d)
    if (bit_masque(masque, d + 1)) texte += char('0' + coup.valeurs[r][d]);
  return texte;
}

std::string ecrire_coup(const Coup& coup) {
  std::string texte{char('0' + coup.lancers)};
  texte += deux_chiffres(coup.case_jouee);
  for (int v : coup.valeurs[0]) texte += char('0' + v);
  if (coup.lancers >= 2) texte += donnees_lancer(coup, 1);
  if (coup.lancers == 3) texte += ' ' + donnees_lancer(coup, 2);
  return texte + ' ';
}

// A name holds only what a player's name may hold, whatever it comes from: a "<" would start another
// record and a "]" would read back as a space.
std::string coder_nom(std::string_view permis_ou_non) {
  std::string nom = nom_permis(permis_ou_non);
  std::replace(nom.begin(), nom.end(), ' ', espace_dans_un_nom);
  return nom;
}

std::string decoder_nom(std::string_view mot) {
  std::string nom = cp1252_to_utf8(mot);
  std::replace(nom.begin(), nom.end(), espace_dans_un_nom, ' ');
  return nom;
}

// The number written with the n digits at the start of text, or -1.
int nombre(std::string_view texte, std::size_t n) {
  if (texte.size() < n) return -1;
  int valeur = 0;
  for (char c : texte.substr(0, n)) {
    if (c < '0' || c > '9') return -1;
    valeur = 10 * valeur + (c - '0');
  }
  return valeur;
}

bool de_valide(char c) { return c >= '1' && c <= '6'; }

// Roll r of a move from its data: the mask, then exactly one value per die thrown. A kept die keeps
// its value of the roll before.
bool lire_lancer(std::string_view donnees, int r, Coup& coup) {
  int masque = nombre(donnees, 2);
  if (masque < 1 || masque > 31) return false;
  if (donnees.size() != 2 + static_cast<std::size_t>(std::popcount(static_cast<unsigned>(masque))))
    return false;
  std::size_t suivant = 2;
  for (int d = 0; d < 5; ++d) {
    coup.relances[r][d] = bit_masque(masque, d + 1);
    if (!coup.relances[r][d]) {
      coup.valeurs[r][d] = coup.valeurs[r - 1][d];
      continue;
    }
    char c = donnees[suivant++];
    if (!de_valide(c)) return false;
    coup.valeurs[r][d] = c - '0';
  }
  return true;
}

std::string_view contenu_mot(std::string_view texte, const Mot& mot) {
  return texte.substr(mot.debut + 1, mot.fin - mot.debut - 1);
}

// Reads the move that starts at the next item; mot is left on its last item.
std::optional<Coup> lire_coup(std::string_view texte, Mot& mot) {
  if (!mot_suivant(texte, mot)) return std::nullopt;
  std::string_view item = contenu_mot(texte, mot);
  if (item.size() < 8) return std::nullopt;
  Coup coup;
  coup.lancers = nombre(item, 1);
  coup.case_jouee = nombre(item.substr(1), 2);
  if (coup.lancers < 1 || coup.lancers > 3 || coup.case_jouee < 0) return std::nullopt;
  for (int d = 0; d < 5; ++d) {
    if (!de_valide(item[3 + d])) return std::nullopt;
    coup.valeurs[0][d] = item[3 + d] - '0';
    coup.relances[0][d] = 1;
  }
  if (coup.lancers == 1 ? item.size() != 8 : !lire_lancer(item.substr(8), 1, coup)) return std::nullopt;
  if (coup.lancers == 3 && !(mot_suivant(texte, mot) && lire_lancer(contenu_mot(texte, mot), 2, coup)))
    return std::nullopt;
  return coup;
}

// Reads the moves that follow the players' names: 39 per player.
bool lire_coups(std::string_view texte, Mot& mot, PartieEnregistree& partie) {
  for (int n = 0; n < cases_par_joueur * partie.nb_joueurs; ++n) {
    std::optional<Coup> coup = lire_coup(texte, mot);
    if (!coup) return false;
    partie.coups.push_back(*coup);
  }
  return true;
}

// True when the moves can be played in this order: each on the sheet of the player whose turn it was
// (players alternate from player 0), and each on a cell its column allows then.
bool coups_jouables(int nb_joueurs, const std::vector<Coup>& coups) {
  std::array<std::array<int, 3>, 2> utilisees{};  // by player and column, the lines used
  for (std::size_t n = 0; n < coups.size(); ++n) {
    int joueur = static_cast<int>(n) % nb_joueurs;
    int i = coups[n].case_jouee;
    if (joueur_de(i) != joueur) return false;
    int& masque = utilisees[joueur][colonne_de(i)];
    if (!(lignes_permises(colonne_de(i), masque) >> ligne_de(i) & 1)) return false;
    masque |= 1 << ligne_de(i);
  }
  return true;
}

}  // namespace

std::string ecrire_partie(const PartieEnregistree& partie) {
  std::string texte = "<" + to_width(partie.nom, longueur_nom_partie) + " " + char('0' + partie.nb_joueurs) + " " +
                      coder_nom(partie.joueurs[0]) + " ";
  if (partie.nb_joueurs == 2) texte += coder_nom(partie.joueurs[1]) + " ";
  for (const Coup& coup : partie.coups) texte += ecrire_coup(coup);
  return utf8_to_cp1252(texte + ">  ");
}

bool mot_suivant(std::string_view texte, Mot& mot) {
  mot.debut = mot.fin;
  std::size_t fin = texte.find(' ', mot.debut + 1);
  if (fin == std::string_view::npos) return false;
  mot.fin = fin;
  return true;
}

std::optional<PartieEnregistree> lire_partie(std::string_view texte) {
  texte = texte.substr(0, texte.find('<', 1));
  if (texte.size() <= longueur_nom_partie + 1 || texte[0] != '<' || texte[longueur_nom_partie + 1] != ' ')
    return std::nullopt;
  PartieEnregistree partie;
  partie.nom = cp1252_to_utf8(texte.substr(1, longueur_nom_partie));

  Mot mot{longueur_nom_partie + 1, longueur_nom_partie + 1};
  if (!mot_suivant(texte, mot)) return std::nullopt;
  std::string_view nombre_joueurs = contenu_mot(texte, mot);
  if (nombre_joueurs != "1" && nombre_joueurs != "2") return std::nullopt;
  partie.nb_joueurs = nombre_joueurs[0] - '0';
  for (int p = 0; p < partie.nb_joueurs; ++p) {
    if (!mot_suivant(texte, mot)) return std::nullopt;
    partie.joueurs[p] = decoder_nom(contenu_mot(texte, mot));
  }

  if (!lire_coups(texte, mot, partie)) return std::nullopt;
  if (mot.fin + 1 >= texte.size() || texte[mot.fin + 1] != '>') return std::nullopt;
  if (!coups_jouables(partie.nb_joueurs, partie.coups)) return std::nullopt;
  return partie;
}

std::string debut_nom_partie(std::string_view contenu, std::size_t position, std::size_t n) {
  return cp1252_to_utf8(contenu.substr(position + 1, n));
}

std::vector<std::size_t> positions_parties(std::string_view contenu, std::size_t debut) {
  std::vector<std::size_t> positions;
  for (std::size_t i = contenu.find('<', std::max<std::size_t>(debut, 1)); i != std::string_view::npos; i = contenu.find('<', i + 1))
    positions.push_back(i);
  return positions;
}

}  // namespace zok
