// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/system_reason.h"

#include <locale.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace zok {

namespace {

// The C library's French text, when a French locale and its messages are installed: a text equal to
// the one of the C locale means the messages are missing.
std::string texte_du_systeme(int error) {
  // Built on the first call and kept until the program ends, so the locale is never freed. The
  // first name that is installed wins. LC_CTYPE is asked for along with the messages because it
  // sets the encoding of the accented letters. The process locale is left as it was.
  static const locale_t francais = [] {
    for (const char* nom : {"fr_FR.UTF-8", "fr_FR.utf8", "fr_CA.UTF-8", "fr_BE.UTF-8", "fr_CH.UTF-8"})
      if (locale_t l = ::newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, nom, static_cast<locale_t>(nullptr))) return l;
    return static_cast<locale_t>(nullptr);
  }();
  static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  if (!francais || !c) return {};
  // Copied into a string before the second strerror_l call, which may reuse the buffer of the
  // first.
  const std::string texte = ::strerror_l(error, francais);
  return texte == ::strerror_l(error, c) ? std::string() : texte;
}

struct Raison {
  int error;
  const char* texte;
};

// Searched from the top by error number; the order carries no meaning. The errors are given by
// their macros because their numbers differ between systems. Where EAGAIN equals EWOULDBLOCK, as
// on Linux, that entry serves both.
constexpr Raison raisons[] = {
    {ENOSPC, "Aucun espace disponible sur le périphérique"},
    {EDQUOT, "Quota d'espace disque dépassé"},
    {EACCES, "Permission non accordée"},
    {EPERM, "Opération non permise"},
    {EROFS, "Système de fichiers accessible en lecture seulement"},
    {EIO, "Erreur d'entrée/sortie"},
    {ENOENT, "Aucun fichier ou dossier de ce type"},
    {ENOTDIR, "N'est pas un dossier"},
    {EISDIR, "Est un dossier"},
    {ELOOP, "Trop de niveaux de liens symboliques"},
    {ENAMETOOLONG, "Nom de fichier trop long"},
    {EXDEV, "Lien croisé de périphérique invalide"},
    {EMFILE, "Trop de fichiers ouverts"},
    {ENFILE, "Trop de fichiers ouverts dans le système"},
    {ENOMEM, "Ne peut allouer de la mémoire"},
    {EFBIG, "Fichier trop gros"},
    {ETXTBSY, "Fichier texte occupé"},
    {EBUSY, "Périphérique ou ressource occupé"},
    {ENXIO, "Aucun périphérique ou adresse"},
    {ENODEV, "Aucun périphérique de ce type"},
    {EOPNOTSUPP, "Opération non supportée"},
    {EWOULDBLOCK, "Ressource temporairement non disponible"},
    {ENOLCK, "Aucun verrou disponible"},
    {ESTALE, "Descripteur de fichier NFS périmé"},
    {EINVAL, "Argument invalide"},
    {EINTR, "Appel système interrompu"},
};

}  // namespace

std::string system_reason(int error) {
  // An empty text means that no usable French message was found, and the search goes on in the
  // table.
  if (std::string texte = texte_du_systeme(error); !texte.empty()) return texte;
  for (const Raison& r : raisons)
    if (r.error == error) return r.texte;
  // Reached for an error that neither source knows, so the player still gets a text that can be
  // looked up: 9999 gives "Erreur système 9999".
  return "Erreur système " + std::to_string(error);
}

}  // namespace zok
