// SPDX-License-Identifier: GPL-3.0-or-later
// The expert tables' cache file and background build: a file that fails any check is built again
// and rewritten, never used; the service hands out the greedy policy until its tables are ready.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "strategy/service.h"

namespace zok::strategie {
namespace {

namespace fs = std::filesystem;

// Tables with a recognisable pattern, and a stand-in build that counts its calls.
Valeurs motif(float graine) {
  Valeurs v;
  std::fill(v.tables[descendante].begin(), v.tables[descendante].end(), graine);
  std::fill(v.tables[montante].begin(), v.tables[montante].end(), graine + 1);
  std::fill(v.tables[libre].begin(), v.tables[libre].end(), graine + 2);
  v.tables[libre][12345] = graine * 3;
  std::fill(v.bas.begin(), v.bas.end(), graine + 3);
  std::fill(v.pas.begin(), v.pas.end(), graine / 65536);
  v.crans[54321] = static_cast<std::uint16_t>(graine);
  return v;
}

class StrategyCache : public testing::Test {
 protected:
  void SetUp() override {
    dossier_ = fs::temp_directory_path() / ("zok_strategy_cache_" + std::to_string(::getpid()));
    fs::remove_all(dossier_);
  }
  void TearDown() override { fs::remove_all(dossier_); }
  Calcul calcul(float graine) {
    return [this, graine](const std::atomic<bool>*) {
      ++appels_;
      return std::optional<Valeurs>(motif(graine));
    };
  }
  fs::path dossier_;
  int appels_ = 0;
};

TEST_F(StrategyCache, BuildsOnceThenReadsTheFile) {
  auto v = charger_ou_calculer(dossier_, calcul(4));
  ASSERT_NE(nullptr, v);
  EXPECT_EQ(1, appels_);
  EXPECT_TRUE(fs::exists(fichier_cache(dossier_)));
  auto w = charger_ou_calculer(dossier_, calcul(9));
  EXPECT_EQ(1, appels_);
  EXPECT_EQ(*v, *w);
  EXPECT_EQ(12.0f, w->tables[libre][12345]);
}

// Each damage makes the file unusable: the tables are built again and the file rewritten whole.
TEST_F(StrategyCache, DamagedFileIsRebuilt) {
  struct Degat {
    const char* nom;
    std::function<void(const fs::path&)> faire;
  };
  auto octet = [](std::streamoff position) {
    return [position](const fs::path& f) {
      std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
      io.seekg(position >= 0 ? position : static_cast<std::streamoff>(fs::file_size(f)) + position);
      char x = 0;
      io.read(&x, 1);
      io.seekp(io.tellg() - std::streamoff{1});
      x = static_cast<char>(x ^ 0x10);
      io.write(&x, 1);
    };
  };
  const Degat degats[] = {
      {"magic", octet(0)},
      {"key", octet(8)},
      {"count", octet(16)},
      {"checksum", octet(24)},
      {"payload", octet(-7)},
      {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 4); }},
      {"trailing byte", [](const fs::path& f) { std::ofstream(f, std::ios::app | std::ios::binary) << 'x'; }},
      {"empty", [](const fs::path& f) { fs::resize_file(f, 0); }},
  };
  for (const Degat& d : degats) {
    SCOPED_TRACE(d.nom);
    fs::remove_all(dossier_);
    appels_ = 0;
    ASSERT_NE(nullptr, charger_ou_calculer(dossier_, calcul(4)));
    d.faire(fichier_cache(dossier_));
    EXPECT_EQ(std::nullopt, lire_cache(fichier_cache(dossier_)));
    auto v = charger_ou_calculer(dossier_, calcul(5));
    EXPECT_EQ(2, appels_);
    EXPECT_EQ(15.0f, v->tables[libre][12345]);
    const auto relu = lire_cache(fichier_cache(dossier_));
    ASSERT_TRUE(relu.has_value());
    EXPECT_EQ(*v, *relu);
  }
}

TEST_F(StrategyCache, DefaultFolderFollowsXdgCacheHome) {
  const char* avant = std::getenv("XDG_CACHE_HOME");
  const std::string sauve = avant ? avant : "";
  ::setenv("XDG_CACHE_HOME", "/tmp/ailleurs", 1);
  EXPECT_EQ(fs::path("/tmp/ailleurs/zok"), dossier_cache_defaut());
  ::setenv("XDG_CACHE_HOME", "", 1);
  if (const char* h = std::getenv("HOME")) {
    EXPECT_EQ(fs::path(h) / ".cache" / "zok", dossier_cache_defaut());
  }
  if (avant) {
    ::setenv("XDG_CACHE_HOME", sauve.c_str(), 1);
  } else {
    ::unsetenv("XDG_CACHE_HOME");
  }
}

TEST_F(StrategyCache, ServiceIsGreedyUntilReady) {
  std::mutex m;
  std::condition_variable cv;
  bool libere = false, fini = false;
  // A build that waits for the test's word, so the state before it ends can be seen.
  Service service(dossier_, [&](const std::atomic<bool>*) {
    std::unique_lock verrou(m);
    cv.wait(verrou, [&] { return libere; });
    return std::optional<Valeurs>(motif(1));
  });
  Position p;
  p.des = {6, 6, 6, 6, 6};
  p.lancers = 1;
  // Started first without a callback (as the computer opponent does): the coach's callback given
  // after it is still called once the tables are ready.
  service.demarrer();
  service.demarrer([&] {
    std::lock_guard verrou(m);
    fini = true;
    cv.notify_all();
  });
  EXPECT_FALSE(service.pret());
  EXPECT_EQ(nullptr, service.valeurs());
  EXPECT_EQ(Politique::glouton, service.evaluateur().politique());
  EXPECT_EQ(std::nullopt, analyser(p, service.evaluateur()).esperance());
  {
    std::unique_lock verrou(m);
    libere = true;
    cv.notify_all();
    ASSERT_TRUE(cv.wait_for(verrou, std::chrono::seconds(10), [&] { return fini; })) << "no callback";
  }
  EXPECT_TRUE(service.pret());
  EXPECT_EQ(Politique::expert, service.evaluateur().politique());
  EXPECT_TRUE(analyser(p, service.evaluateur()).esperance().has_value());
}

// A FIFO (or a link to a device) at the cache's name is never waited on: it reads as no cache, and
// the tables built are written in its place.
TEST_F(StrategyCache, WhatIsNotARegularFileIsNoCache) {
  for (const char* cas : {"FIFO", "device"}) {
    SCOPED_TRACE(cas);
    fs::remove_all(dossier_);
    fs::create_directories(dossier_);
    const fs::path f = fichier_cache(dossier_);
    if (std::string_view(cas) == "FIFO") {
      ASSERT_EQ(0, ::mkfifo(f.c_str(), 0600));
    } else {
      fs::create_symlink("/dev/zero", f);
    }
    EXPECT_EXIT(std::_Exit((::alarm(5), lire_cache(f).has_value()) ? 1 : 0), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(std::_Exit((::alarm(5), charger_ou_calculer(dossier_, calcul(4)) != nullptr) ? 0 : 1),
                ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(f)));
    EXPECT_TRUE(lire_cache(f).has_value());
  }
}

// The temporary files of a cache write that was killed are removed by the next write, those of the
// names earlier versions used too; other files of the folder stay, and a write leaves none behind.
TEST_F(StrategyCache, StaleTemporaryFilesAreRemoved) {
  fs::create_directories(dossier_);
  for (const char* e : {".strategie.bin.Ab12Cd", "strategie.bin.tmp123456", "strategie.bin.tmpx", "notes",
                        ".strategie.bin.Ab12C"})
    std::ofstream(dossier_ / e) << "x";
  ASSERT_TRUE(ecrire_cache(fichier_cache(dossier_), motif(2)));
  std::set<std::string> noms;
  for (const auto& e : fs::directory_iterator(dossier_)) noms.insert(e.path().filename().string());
  EXPECT_EQ((std::set<std::string>{".strategie.bin.Ab12C", "notes", "strategie.bin", "strategie.bin.tmpx"}), noms);
}

// Ending the program never waits for a build under way: the service goes at once, and the build,
// once it ends, does not call back into what is gone.
TEST_F(StrategyCache, StoppingNeverWaitsForTheBuild) {
  struct Porte {
    std::mutex m;
    std::condition_variable cv;
    bool ouverte = false, finie = false;
  };
  auto porte = std::make_shared<Porte>();
  std::atomic<bool> rappele{false};
  {
    Service service(dossier_, [porte](const std::atomic<bool>*) {
      std::unique_lock verrou(porte->m);
      porte->cv.wait(verrou, [&] { return porte->ouverte; });
      porte->finie = true;
      porte->cv.notify_all();
      return std::optional<Valeurs>(motif(1));
    });
    service.demarrer([&] { rappele = true; });
  }
  std::unique_lock verrou(porte->m);
  porte->ouverte = true;
  porte->cv.notify_all();
  porte->cv.wait(verrou, [&] { return porte->finie; });
  verrou.unlock();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(rappele);
}

}  // namespace
}  // namespace zok::strategie
