/*
 * Times the backup and the export of one shop against cp of the same source files, once left to
 * the system's cache and once followed by sync. The synced figure is the closer match, as our own
 * writes are synced too. Success is judged from the counter's message count after each run, and
 * for the backup also from file sizes. Our output and cp's go to separate directories beside the
 * shop, both removed at the end.
 */
#include "compare/FileCopies.h"

#include <cstdio>
#include <string>
#include <vector>

#include "compare/CounterUi.h"
#include "compare/Measure.h"
#include "compare/Spawn.h"
#include "core/Clock.h"
#include "data/Backup.h"
#include "data/Export.h"
#include "shell/StartUpCheck.h"
#include "shop/Shop.h"

namespace ct::bench {
namespace {

namespace fs = std::filesystem;

// Serves both as cp's arguments and as the list of copies to check, so a name missing from the
// shop or from the backup makes file_size throw.
constexpr const char* kBackupSet[] = {"ct.cfg", "film.dat", "member.dat", "mans.dat", "resn.dat", "bun4.dat"};
constexpr const char* kExported[] = {"film.dat", "member.dat"};

// cp of the files into `target`, then, for the synced floor, sync of the copies.
bool Cp(const fs::path& dir, const fs::path& target, const auto& names, bool sync) {
  std::vector<std::string> args{"cp"};
  for (const char* name : names) args.push_back((dir / name).string());
  // The target goes last and must already exist as a directory, or cp refuses several sources.
  args.push_back(target.string());
  if (!Spawn(args)) return false;
  if (!sync) return true;
  std::vector<std::string> syncArgs{"sync"};
  for (const char* name : names) syncArgs.push_back((target / name).string());
  // Naming the files limits sync to these copies; without arguments it would flush the whole
  // system's writes.
  return Spawn(syncArgs);
}

std::uintmax_t Bytes(const fs::path& dir, const auto& names) {
  std::uintmax_t total = 0;
  for (const char* name : names) total += fs::file_size(dir / name);
  return total;
}

}  // namespace

int FileCopiesBench(const fs::path& dir) {
  FixedClock clock(MakeReading(14, 6, 2024, 11, 30));
  CounterUi ui;
  Shop shop(dir, clock);
  shop.startUpTime = clock.Now();
  if (!StartUpCheck(shop, ui)) return 1;
  // Absolute: the commands take a relative name from the data directory.
  const fs::path copies = fs::absolute(dir).parent_path() / (dir.filename().string() + "-copies");
  const fs::path floor = fs::absolute(dir).parent_path() / (dir.filename().string() + "-cp");
  fs::remove_all(copies);
  fs::remove_all(floor);
  fs::create_directories(copies);
  fs::create_directories(floor);
  // Runs of 1 s still reach five, past the 2 s budget; runs of 10 ms stop at fifty, after half a
  // second.
  const Repeats repeats{5, 50, 2.0};
  bool ok = true;

  // Each backup replaces the copies of the last one, as at the shop.
  const Samples backup = Measure(repeats, [&](int) {
    // Exactly one more message must appear during the run; none, or a second, marks it as failed.
    const int before = ui.messages;
    ui.answers = {copies.string()};
    Backup(shop, ui);
    ok = ok && ui.messages == before + 1;  // "Complete"
  });
  const Samples cpBackup = Measure(repeats, [&](int) { ok = Cp(dir, floor, kBackupSet, false) && ok; });
  const Samples cpBackupSynced = Measure(repeats, [&](int) { ok = Cp(dir, floor, kBackupSet, true) && ok; });
  for (const char* name : kBackupSet)
    ok = ok && fs::file_size(copies / name) == fs::file_size(dir / name);

  const Samples exportRun = Measure(repeats, [&](int) {
    const int before = ui.messages;
    // Prompts take these from the front, so the film file's name has to come first.
    ui.answers = {(copies / "FILM.TXT").string(), (copies / "MEMBER.TXT").string()};
    Export(shop, ui);
    ok = ok && ui.messages == before + 1;  // "Complete."
  });
  const Samples cpExport = Measure(repeats, [&](int) { ok = Cp(dir, floor, kExported, false) && ok; });
  const Samples cpExportSynced = Measure(repeats, [&](int) { ok = Cp(dir, floor, kExported, true) && ok; });

  const double mb = 1024.0 * 1024.0;
  std::printf("\n%-8s %10s %10s %12s %8s %13s  %s\n", "command", "ours ms", "cp ms", "cp+sync ms", "ours/cp",
              "ours/cp+sync", "bytes");
  // With ours at 60 ms, cp at 20 and cp+sync at 50, the ratios print as 3.00 and 1.20.
  std::printf("%-8s %10.1f %10.1f %12.1f %8.2f %13.2f  %.1f MiB copied\n", "backup", backup.Median() / 1000,
              cpBackup.Median() / 1000, cpBackupSynced.Median() / 1000, backup.Median() / cpBackup.Median(),
              backup.Median() / cpBackupSynced.Median(), Bytes(dir, kBackupSet) / mb);
  std::printf("%-8s %10.1f %10.1f %12.1f %8.2f %13.2f  %.1f MiB read, %.1f MiB written\n", "export",
              exportRun.Median() / 1000, cpExport.Median() / 1000, cpExportSynced.Median() / 1000,
              exportRun.Median() / cpExport.Median(), exportRun.Median() / cpExportSynced.Median(),
              Bytes(dir, kExported) / mb, (fs::file_size(copies / "FILM.TXT") + fs::file_size(copies / "MEMBER.TXT")) / mb);
  std::printf("(ours syncs every file it writes; cp does not, cp+sync does)\n");
  fs::remove_all(copies);
  fs::remove_all(floor);
  if (!ok) std::fprintf(stderr, "a backup or export did not complete\n");
  return ok ? 0 : 1;
}

}  // namespace ct::bench
