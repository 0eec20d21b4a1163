#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The expert tables' life: built in a background thread on first use and cached in a file of the
// user's cache folder, checked when read (magic, the key of what they are made from, size,
// checksum): a damaged or outdated cache is built again, never trusted. Until the tables are ready
// the service hands out the greedy policy.

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "strategy/coach.h"
#include "strategy/valeurs.h"

namespace zok::strategie {

// $XDG_CACHE_HOME/zok, else ~/.cache/zok; empty when neither variable is set.
std::filesystem::path dossier_cache_defaut();
std::filesystem::path fichier_cache(const std::filesystem::path& dossier);

// The tables of a cache file, nothing when it is missing, is not a regular file (a FIFO is never
// waited on) or fails any check.
std::optional<Valeurs> lire_cache(const std::filesystem::path& fichier);
// Writes the tables to a temporary file of a unique name created beside it (exclusively, never
// through a link), flushes it to disk and renames it over the old one, so that the cache is whole or
// absent whenever the program ends; temporary files of a write that was killed are removed first.
// False on failure, leaving no temporary file, errno then saying why.
bool ecrire_cache(const std::filesystem::path& fichier, const Valeurs& valeurs);
// How the tables are built when the cache has none: Valeurs::calculer, or a stand-in in tests.
using Calcul = std::function<std::optional<Valeurs>(const std::atomic<bool>* arret)>;
// Valeurs::calculer on `fils` threads; 0: one a core.
Calcul calcul_normal(int fils);

// The cached tables, or tables built now and cached (a cache that cannot be written is skipped, its
// errno put in *refus when given; an empty folder means no cache). Null only when the build stopped
// on *arret.
std::shared_ptr<const Valeurs> charger_ou_calculer(const std::filesystem::path& dossier, const Calcul& calcul,
                                                   const std::atomic<bool>* arret = nullptr, int* refus = nullptr);

class Service {
 public:
  explicit Service(std::filesystem::path dossier, int fils = 0);
  Service(std::filesystem::path dossier, Calcul calcul);
  // Asks a build under way to stop and waits for it to end (within milliseconds, or the time of a
  // system call under way); it does not call back.
  ~Service();
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  // Starts the background build (the first call only). The last `quand_pret` given before the tables
  // are ready runs on the build thread once they are, whichever call started the build; a call made
  // once they are ready keeps none (the caller sees pret()). A window hands it on to its own event
  // queue.
  void demarrer(std::function<void()> quand_pret = {});
  bool pret() const { return partage_->pret.load(std::memory_order_acquire); }
  std::shared_ptr<const Valeurs> valeurs() const;
  // The expert policy once the tables are ready, the greedy one until then.
  Evaluateur evaluateur() const { return Evaluateur::expert(valeurs()); }
  // Why the tables built could not be kept in the cache (errno), so that the next start builds them
  // again: told to the first caller after the build, 0 otherwise.
  int refus_du_cache() { return partage_->refus.exchange(0); }

 private:
  // What the build thread shares with the service.
  struct Partage {
    std::atomic<bool> pret{false}, arret{false};
    std::atomic<int> refus{0};
    std::mutex mutex;
    std::shared_ptr<const Valeurs> valeurs;
    std::mutex rappel;  // held while the build calls back, and while the service stops it
    std::function<void()> quand_pret;  // under `rappel`: the last one given, whichever call started the build
  };

  std::filesystem::path dossier_;
  Calcul calcul_;
  std::shared_ptr<Partage> partage_ = std::make_shared<Partage>();
  mutable std::mutex mutex_;
  std::thread fil_;
};

}  // namespace zok::strategie
