// SPDX-License-Identifier: GPL-3.0-or-later
// The file layer under the faults a real disk and a real desktop produce: every system call of a read
// and of a write made to fail in turn, the program killed at every step of a write, links planted in
// the data folder, the file's mode and links, and a second copy of the program.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "fixture.h"
#include "forms/files.h"
#include "rules/data_file.h"
#include "rules/system_reason.h"

namespace zok {
namespace {

namespace fs = std::filesystem;

enum class Call { Open, Read, Write, Fsync, Rename, Close };

const char* nom(Call c) {
  static const char* const noms[] = {"open", "read", "write", "fsync", "rename", "close"};
  return noms[static_cast<int>(c)];
}

// System calls that count themselves and can be made to do something else at a chosen call: fail
// with an error (once, or from then on), or run a hook first.
class Appels : public SystemCalls {
 public:
  std::map<Call, int> nombre;
  Call cible = Call::Open;
  int rang = 0;        // the rank (from 1) of the call of that kind that fails; 0 for none
  int erreur = 0;
  bool une_fois = true;  // the calls after the failing one succeed
  std::function<void(Call, int rang_appel)> avant;  // runs before every call

  int open(const char* path, int flags, mode_t mode) override {
    return faute(Call::Open) ? -1 : SystemCalls::open(path, flags, mode);
  }
  ssize_t read(int fd, void* buffer, std::size_t size) override {
    return faute(Call::Read) ? -1 : SystemCalls::read(fd, buffer, size);
  }
  ssize_t write(int fd, const void* buffer, std::size_t size) override {
    return faute(Call::Write) ? -1 : SystemCalls::write(fd, buffer, size);
  }
  int fsync(int fd) override { return faute(Call::Fsync) ? -1 : SystemCalls::fsync(fd); }
  int rename(const char* from, const char* to) override {
    return faute(Call::Rename) ? -1 : SystemCalls::rename(from, to);
  }
  int close(int fd) override {
    if (!faute(Call::Close)) return SystemCalls::close(fd);
    SystemCalls::close(fd);  // a failing close still lets the descriptor go, as Linux does
    return -1;
  }

 private:
  bool faute(Call c) {
    int n = ++nombre[c];
    if (avant) avant(c, n);
    if (c != cible || rang == 0 || n < rang || (une_fois && n > rang)) return false;
    errno = erreur;
    return true;
  }
};

// Puts the calls in place for the life of the object.
struct AvecAppels {
  explicit AvecAppels(SystemCalls& a) { set_system_calls(&a); }
  ~AvecAppels() { set_system_calls(nullptr); }
};

class FileFaultsTest : public testing::ProgramTest {
 protected:
  std::string dossier() const { return fs::path(data_path()).parent_path().string(); }
  std::set<std::string> entrees(const std::string& d) const {
    std::set<std::string> noms;
    for (const auto& e : fs::directory_iterator(d)) noms.insert(e.path().filename().string());
    return noms;
  }
  std::set<std::string> entrees() const { return entrees(dossier()); }

  // The old file, and a DataFile that has read it and holds new changes not yet written.
  const std::string ancien = testing::avec(contenu_initial(), "nom  1]", "Ana") + "<partie 1     1 Ana >  ";
  std::unique_ptr<DataFile> avec_changements() {
    write_data_file(ancien);
    auto ini = std::make_unique<DataFile>(platform, data_path());
    ini->lire_ini();
    ini->ecrire_ini("nbpart]", champ16(12));
    ini->ecrire_ini("nom  1]", texte16("Éloïse"));
    return ini;
  }
  const std::string nouveau = testing::avec(testing::avec(ancien, "nbpart]", "12"), "nom  1]", "Éloïse");
};

const int erreurs[] = {ENOSPC, EIO, EACCES, EINTR};

// Every call of a write fails in turn with each error. The disk holds the old file or the new one,
// never a mix, and nothing else; a failure is told once, in French, and the changes are kept and
// written at the next chance. An interrupted call is taken up again and the write succeeds.
TEST_F(FileFaultsTest, EveryFailingCallOfAWriteLeavesTheOldOrTheNewFile) {
  Appels compte;
  {
    auto ini = avec_changements();
    AvecAppels pose(compte);
    ASSERT_TRUE(ini->flush());
  }
  ASSERT_GE(compte.nombre[Call::Open], 2) << "the file and its folder";
  ASSERT_GE(compte.nombre[Call::Fsync], 2) << "the file and its folder";
  for (auto [appel, total] : compte.nombre) {
    if (appel == Call::Read) continue;
    for (int rang = 1; rang <= total; ++rang)
      for (int erreur : erreurs) {
        const std::string cas = std::string(nom(appel)) + " #" + std::to_string(rang) + " " + std::strerror(erreur);
        platform.shown.clear();
        auto ini = avec_changements();
        Appels faute;
        faute.cible = appel;
        faute.rang = rang;
        faute.erreur = erreur;
        faute.une_fois = erreur == EINTR;
        bool ecrit;
        {
          AvecAppels pose(faute);
          ecrit = ini->flush();
          ini->flush();  // the same changes: not told twice
        }
        const std::string disque = data_file();
        EXPECT_TRUE(disque == ancien || disque == nouveau) << cas;
        EXPECT_EQ(entrees(), (std::set<std::string>{"zok.ini"})) << cas;
        if (erreur == EINTR) {
          EXPECT_TRUE(ecrit) << cas;
        }
        if (ecrit) {
          EXPECT_EQ(disque, nouveau) << cas;
        }
        ASSERT_EQ(platform.shown.size(), ecrit ? 0u : 1u) << cas;
        if (!ecrit) {
          EXPECT_EQ(platform.shown[0].title, "Zok") << cas;
          EXPECT_EQ(platform.shown[0].text.rfind("Impossible d'enregistrer le fichier de données", 0), 0u) << cas;
        }
        EXPECT_EQ(ini->contenu_ini(), nouveau) << cas;
        EXPECT_TRUE(ini->flush()) << cas;
        EXPECT_EQ(data_file(), nouveau) << cas;
        EXPECT_EQ(platform.shown.size(), ecrit ? 0u : 1u) << cas;
      }
  }
}

// A read that fails (an input/output error, a forbidden file) is told once with the message of an
// unreadable file; the game works on the defaults and the file is never written over. An
// interrupted read is taken up again.
TEST_F(FileFaultsTest, EveryFailingCallOfAReadIsToldAndTheFileKept) {
  for (Call appel : {Call::Open, Call::Read})
    for (int erreur : erreurs) {
      const std::string cas = std::string(nom(appel)) + " " + std::strerror(erreur);
      platform.shown.clear();
      write_data_file(ancien);
      DataFile ini(platform, data_path());
      Appels faute;
      faute.cible = appel;
      faute.rang = 1;
      faute.erreur = erreur;
      faute.une_fois = erreur == EINTR;
      {
        AvecAppels pose(faute);
        ini.lire_ini();
        ini.ecrire_ini("nbpart]", champ16(3));
        ini.flush();
      }
      if (erreur == EINTR) {
        EXPECT_TRUE(platform.shown.empty()) << cas;
        EXPECT_EQ(sans_espaces(ini.lire_champ("nom  1]")), "Ana") << cas;
        EXPECT_EQ(data_file(), testing::avec(ancien, "nbpart]", "3")) << cas;
        continue;
      }
      ASSERT_EQ(platform.shown.size(), 1u) << cas;
      EXPECT_EQ(platform.shown[0].title, "Zok") << cas;
      EXPECT_EQ(platform.shown[0].text.rfind("Impossible de lire le fichier de données", 0), 0u) << cas;
      EXPECT_EQ(ini.lire_champ("nom  1]"), texte16("")) << cas;
      EXPECT_EQ(ini.lire_nombre("rv   1]"), 775) << cas;
      EXPECT_EQ(data_file(), ancien) << cas;
    }
}

// The program killed at any step of a write (before any call of it, or in the middle of writing
// the bytes) leaves the old file or the new one; the next write removes what the killed one left.
TEST_F(FileFaultsTest, KilledAtAnyStepOfAWriteLeavesTheOldOrTheNewFile) {
  // Counts the calls and ends the process, as kill -9 does, at the chosen one; a write chosen with
  // a_moitie gets half its bytes to the disk first.
  struct Tueur : Appels {
    int tue = 0, n = 0;
    bool a_moitie = false;
    Tueur() {
      avant = [this](Call, int) {
        if (++n == tue) ::kill(::getpid(), SIGKILL);
      };
    }
    ssize_t write(int fd, const void* buffer, std::size_t size) override {
      if (++n == tue) {
        if (a_moitie) SystemCalls::write(fd, buffer, size / 2);
        ::kill(::getpid(), SIGKILL);
      }
      return SystemCalls::write(fd, buffer, size);
    }
  };
  std::vector<Call> suite;
  {
    Appels compte;
    compte.avant = [&](Call c, int) { suite.push_back(c); };
    auto ini = avec_changements();
    AvecAppels pose(compte);
    ASSERT_TRUE(ini->flush());
  }
  std::set<std::string> vus;
  for (int tue = 1; tue <= static_cast<int>(suite.size()); ++tue)
    for (bool a_moitie : {false, true}) {
      if (a_moitie && suite[static_cast<std::size_t>(tue - 1)] != Call::Write) continue;
      auto ini = avec_changements();
      pid_t enfant = ::fork();
      ASSERT_GE(enfant, 0);
      if (enfant == 0) {
        Tueur tueur;
        tueur.tue = tue;
        tueur.a_moitie = a_moitie;
        set_system_calls(&tueur);
        ini->flush();
        std::_Exit(0);
      }
      int etat = 0;
      ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
      const std::string cas = "killed at call " + std::to_string(tue) + (a_moitie ? " mid-write" : "");
      EXPECT_TRUE(WIFSIGNALED(etat) && WTERMSIG(etat) == SIGKILL) << cas;
      const std::string disque = data_file();
      EXPECT_TRUE(disque == ancien || disque == nouveau) << cas;
      vus.insert(disque == ancien ? "ancien" : "nouveau");
      EXPECT_TRUE(ini->flush()) << cas;
      EXPECT_EQ(data_file(), nouveau) << cas;
      EXPECT_EQ(entrees(), (std::set<std::string>{"zok.ini"})) << cas;
    }
  EXPECT_EQ(vus, (std::set<std::string>{"ancien", "nouveau"}));
}

// A link planted at the name of the temporary file, even at the moment it is created, never makes the
// program write anywhere else; the fixed name older versions used is removed as a stale file.
TEST_F(FileFaultsTest, LinksPlantedInTheFolderAreNeverFollowed) {
  const std::string victime = data_path() + ".victime";
  std::ofstream(victime) << "intact";
  auto ini = avec_changements();
  fs::create_symlink(victime, data_path() + ".tmp");
  struct Planteur : Appels {
    std::string victime;
    int open(const char* path, int flags, mode_t mode) override {
      if ((flags & O_CREAT) && !std::string_view(path).ends_with("zok.ini") && ++nombre[Call::Open] == 1)
        fs::create_symlink(victime, path);
      return SystemCalls::open(path, flags, mode);
    }
  } planteur;
  planteur.victime = victime;
  {
    AvecAppels pose(planteur);
    EXPECT_TRUE(ini->flush());
  }
  EXPECT_EQ(planteur.nombre[Call::Open], 2) << "a second name after the planted one";
  std::ifstream in(victime);
  std::string reste((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(reste, "intact");
  EXPECT_EQ(data_file(), nouveau);
  EXPECT_FALSE(fs::exists(fs::symlink_status(data_path() + ".tmp")));
}

// Stale temporary files of a killed write are removed; other files of the folder stay.
TEST_F(FileFaultsTest, StaleTemporaryFilesAreRemoved) {
  auto ini = avec_changements();
  for (const char* e : {".zok.ini.Ab12Cd", "zok.ini.tmp", ".zok.ini.notes", "autre", ".zok.ini.Ab12C"})
    std::ofstream(dossier() + "/" + e) << "x";
  EXPECT_TRUE(ini->flush());
  EXPECT_EQ(entrees(), (std::set<std::string>{".zok.ini.Ab12C", ".zok.ini.notes", "autre", "zok.ini"}));
}

// The file keeps its mode; a linked file is written through to its target and the link stays.
TEST_F(FileFaultsTest, ModeAndLinksOfTheFileAreKept) {
  for (mode_t mode : {0600, 0640, 0604}) {
    auto ini = avec_changements();
    ::chmod(data_path().c_str(), mode);
    ASSERT_TRUE(ini->flush());
    struct stat st {};
    ::stat(data_path().c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, mode);
  }
  const std::string ailleurs = dossier() + "/ailleurs";
  fs::create_directories(ailleurs);
  write_data_file(ancien);
  fs::rename(data_path(), ailleurs + "/vrai.ini");
  fs::create_symlink("ailleurs/vrai.ini", data_path());
  DataFile ini(platform, data_path());
  ini.lire_ini();
  ini.ecrire_ini("nbpart]", champ16(12));
  ini.ecrire_ini("nom  1]", texte16("Éloïse"));
  ASSERT_TRUE(ini.flush());
  EXPECT_TRUE(fs::is_symlink(data_path()));
  EXPECT_EQ(data_file(), nouveau);
  EXPECT_EQ(entrees(ailleurs), (std::set<std::string>{"vrai.ini"}));
}

// The folder is flushed after the rename, so that the new name survives a power failure.
TEST_F(FileFaultsTest, FolderIsFlushedAfterTheRename) {
  struct Journal : Appels {
    std::vector<std::string> suite;
    std::set<int> dossiers;
    int open(const char* path, int flags, mode_t mode) override {
      int fd = SystemCalls::open(path, flags, mode);
      if (flags & O_DIRECTORY) dossiers.insert(fd);
      return fd;
    }
    int fsync(int fd) override {
      suite.push_back(dossiers.count(fd) ? "fsync folder" : "fsync file");
      return SystemCalls::fsync(fd);
    }
    int rename(const char* from, const char* to) override {
      suite.push_back("rename");
      return SystemCalls::rename(from, to);
    }
  } journal;
  auto ini = avec_changements();
  {
    AvecAppels pose(journal);
    ASSERT_TRUE(ini->flush());
  }
  EXPECT_EQ(journal.suite, (std::vector<std::string>{"fsync file", "rename", "fsync folder"}));
}

// One copy of the program at a time holds the data folder, in this process or another; the lock
// goes with its holder, even one killed.
TEST_F(FileFaultsTest, FolderLockKeepsASecondCopyOut) {
  {
    FolderLock premier(dossier());
    EXPECT_FALSE(premier.held_elsewhere());
    FolderLock second(dossier());
    EXPECT_TRUE(second.held_elsewhere());
    EXPECT_EXIT(std::_Exit(FolderLock(dossier()).held_elsewhere() ? 0 : 1), ::testing::ExitedWithCode(0), "");
  }
  EXPECT_FALSE(FolderLock(dossier()).held_elsewhere());
  int tube[2];
  ASSERT_EQ(::pipe(tube), 0);
  pid_t enfant = ::fork();
  if (enfant == 0) {
    FolderLock tenu(dossier());
    (void)!::write(tube[1], "x", 1);
    ::pause();
  }
  char c;
  ASSERT_EQ(::read(tube[0], &c, 1), 1);
  EXPECT_TRUE(FolderLock(dossier()).held_elsewhere());
  ::kill(enfant, SIGKILL);
  ::waitpid(enfant, nullptr, 0);
  EXPECT_FALSE(FolderLock(dossier()).held_elsewhere());
  EXPECT_FALSE(FolderLock(dossier() + "/absent").held_elsewhere());
}

// The reasons the file layer meets are told in French whether or not a French locale is installed:
// never the C library's English text, nor the bare number.
TEST(SystemReason, FileErrorsAreToldInFrench) {
  for (int erreur : {ENOSPC, EDQUOT, EACCES, EPERM, EROFS, EIO, ENOENT, ENOTDIR, EISDIR, ELOOP, ENAMETOOLONG, EXDEV,
                     ENOTSUP, EMFILE}) {
    const std::string raison = system_reason(erreur);
    EXPECT_NE(raison, std::strerror(erreur)) << erreur;
    EXPECT_EQ(raison.find("Erreur système"), std::string::npos) << erreur << " " << raison;
  }
}

// A FIFO, a device or a folder at the data file's name (or a link to one) is never waited on: the
// read gives up at once with the reason on a line of its own, the game goes on with the defaults
// and nothing is written over it.
TEST_F(FileFaultsTest, WhatIsNotARegularFileIsRefusedAtOnce) {
  const std::string fifo = dossier() + "/tube";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directories(dossier() + "/dossier");
  struct Cas {
    const char* nom;
    std::function<void()> poser;
    int erreur;
  } cas[] = {
      {"FIFO", [&] { ASSERT_EQ(::mkfifo(data_path().c_str(), 0600), 0); }, ENOTSUP},
      {"link to a FIFO", [&] { fs::create_symlink(fifo, data_path()); }, ENOTSUP},
      {"device", [&] { fs::create_symlink("/dev/zero", data_path()); }, ENOTSUP},
      {"folder", [&] { fs::create_directories(data_path()); }, EISDIR},
  };
  for (const Cas& c : cas) {
    fs::remove(data_path());
    c.poser();
    platform.shown.clear();
    pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
      ::alarm(5);  // a read that waits for a writer ends the child by SIGALRM
      DataFile ini(platform, data_path());
      ini.lire_ini();
      ini.ecrire_ini("nbpart]", champ16(3));
      ini.flush();
      const std::string attendu = "Impossible de lire le fichier de données\n" + data_path() + "\n" +
                                  system_reason(c.erreur) + "\n\n";
      std::_Exit(platform.shown.size() == 1 && platform.shown[0].text.rfind(attendu, 0) == 0 ? 0 : 1);
    }
    int etat = 0;
    ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
    EXPECT_TRUE(WIFEXITED(etat)) << c.nom << ": the read waited";
    EXPECT_EQ(WIFEXITED(etat) ? WEXITSTATUS(etat) : -1, 0) << c.nom << ": one message with the reason";
    struct stat st {};
    ::lstat(data_path().c_str(), &st);
    EXPECT_FALSE(S_ISREG(st.st_mode)) << c.nom << ": written over";
  }
  fs::remove(data_path());
}

// A link at the data file's name is followed only when it and its folder belong to the user: one
// that another user planted (here, owned by nobody) is neither read, nor written through, nor made
// to create its missing target; the game says so and goes on with the defaults.
TEST_F(FileFaultsTest, LinksPlantedByAnotherUserAreNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "planting a link of another user takes root";
  const std::string victime = dossier() + "/victime";
  const std::string sous_dossier = dossier() + "/partage";
  fs::create_directories(sous_dossier);
  struct Cas {
    const char* nom;
    std::string lien;
    bool cible_existe;
    bool lien_a_autrui, dossier_a_autrui;
  } cas[] = {
      {"link of another user", data_path(), true, true, false},
      {"dangling link of another user", data_path(), false, true, false},
      {"own link in another user's folder", sous_dossier + "/zok.ini", true, false, true},
  };
  for (const Cas& c : cas) {
    fs::remove(c.lien);
    fs::remove(victime);
    if (c.cible_existe) std::ofstream(victime) << "intact";
    fs::create_symlink(victime, c.lien);
    if (c.lien_a_autrui) {
      ASSERT_EQ(::lchown(c.lien.c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(::chown(sous_dossier.c_str(), c.dossier_a_autrui ? 65534 : 0, 0), 0);
    platform.shown.clear();
    DataFile ini(platform, c.lien);
    ini.lire_ini();
    ini.ecrire_ini("nbpart]", champ16(3));
    EXPECT_FALSE(ini.flush()) << c.nom;
    EXPECT_FALSE(write_file_atomically(c.lien, "x")) << c.nom;
    ASSERT_EQ(platform.shown.size(), 1u) << c.nom;
    EXPECT_EQ(platform.shown[0].text.rfind("Impossible de lire le fichier de données\n" + c.lien + "\n" +
                                               system_reason(EACCES) + "\n",
                                           0),
              0u)
        << c.nom;
    EXPECT_EQ(ini.lire_nombre("rv   1]"), 775) << c.nom;
    EXPECT_EQ(fs::exists(victime), c.cible_existe) << c.nom;
    if (c.cible_existe) {
      std::ifstream in(victime);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "intact") << c.nom;
    }
  }
}

// The folder flushed after a rename that succeeded: its failure leaves the new file on disk, so the
// write is a success and nothing is said.
TEST_F(FileFaultsTest, FolderThatCannotBeFlushedAfterTheRenameIsNoFailure) {
  auto ini = avec_changements();
  Appels faute;
  faute.cible = Call::Fsync;
  faute.rang = 2;
  faute.erreur = EIO;
  {
    AvecAppels pose(faute);
    EXPECT_TRUE(ini->flush());
  }
  EXPECT_EQ(data_file(), nouveau);
  EXPECT_TRUE(platform.shown.empty());
  EXPECT_FALSE(ini->pending());
}

// A lock that cannot be taken keeps this copy out as a lock held elsewhere does, with the reason; a
// data file that links to another folder's file is locked there, so that two folders linked to one
// file never let two copies work on it.
TEST_F(FileFaultsTest, LockIsOnTheFileWrittenAndALockNotTakenKeepsOut) {
  const std::string commun = dossier() + "/commun";
  const std::string autre = dossier() + "/autre";
  fs::create_directories(commun);
  fs::create_directories(autre);
  std::ofstream(commun + "/zok.ini") << contenu_initial();
  fs::create_symlink(commun + "/zok.ini", data_path());
  fs::create_symlink(commun + "/zok.ini", autre + "/zok.ini");
  EXPECT_EQ(folder_to_lock(data_path()), commun);
  {
    FolderLock premier(folder_to_lock(data_path()));
    EXPECT_FALSE(premier.held_elsewhere());
    FolderLock second(folder_to_lock(autre + "/zok.ini"));
    EXPECT_TRUE(second.held_elsewhere());
    EXPECT_EQ(second.error(), 0);
  }
  ::chmod(autre.c_str(), 0333);
  struct Resultat {
    bool tenu;
    int erreur;
  };
  int tube[2];
  ASSERT_EQ(::pipe(tube), 0);
  pid_t enfant = ::fork();
  if (enfant == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(2);
    FolderLock verrou(autre);
    Resultat r{verrou.held_elsewhere(), verrou.error()};
    (void)!::write(tube[1], &r, sizeof r);
    std::_Exit(0);
  }
  ::waitpid(enfant, nullptr, 0);
  Resultat r{};
  ASSERT_EQ(::read(tube[0], &r, sizeof r), static_cast<ssize_t>(sizeof r));
  EXPECT_TRUE(r.tenu) << "a folder that may be written but not read";
  EXPECT_EQ(r.erreur, EACCES);
  ::chmod(autre.c_str(), 0755);
}

}  // namespace
}  // namespace zok
