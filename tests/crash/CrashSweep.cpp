// The crash and failure sweep: runs one transaction (NAME.script on the shop
// NAME.shop) through the real program again and again, ending the process
// right after its N-th write or sync (or tearing the N-th write), or making
// the N-th write or sync fail, for every N the transaction has; then starts
// the program once more, as after a power cut, and checks that
//   - the start-up succeeds (every file loadable),
//   - the shop's files are byte for byte as before the transaction or as
//     after it, all of them the same one,
//   - members and films agree about every film on hire,
//   - the log holds the transaction's entry once if it happened, else not,
//   - a failed write showed a message and the program did not crash, and the
//     diagnostics file beside the data names the failure's cause.
// A script that says "# syncs: N" must cost N syncs beyond its start.
// A script that says "# units: several" holds many units and ends with the
// exit's checkpoint: a crash anywhere must leave the files as some crash right
// after a sync left them (each of those the files after some number of
// whole units), and a failed unit is only checked for agreement, since the
// units after it go on. Its journal, left holding every unit (the script run
// without its exit), is then replayed by a start that is itself ended at
// each of its writes and syncs: the start after that must give the files a
// whole replay gives.
//
//   crash_sweep CINETROVE MAKE_SHOP DIR NAME...
//   crash_sweep CINETROVE MAKE_SHOP DIR --random-kill TRIALS NAME
//
// The second form is the long random kill run: a whole counter day is killed
// with SIGKILL after a random time, TRIALS times, each followed by the same
// start-up and agreement checks (not the before/after one: a day is many units).

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "records/FilmRecord.h"
#include "records/MemberRecord.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

struct Run {
  int status = -1;  // exit status, or 128 + signal
  std::string transcript;
};

// Runs the program on dir with the script, with CINETROVE_FAULT set to fault
// (none when empty); killAfter > 0 sends SIGKILL after that many microseconds.
Run RunProgram(const fs::path& program, const fs::path& dir, const fs::path& script, const std::string& fault,
               long killAfter = 0) {
  const fs::path out = dir / ".transcript";
  // The child must not inherit output still waiting in a buffer.
  std::cout.flush();
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (fault.empty())
      ::unsetenv("CINETROVE_FAULT");
    else
      ::setenv("CINETROVE_FAULT", fault.c_str(), 1);
    std::FILE* o = std::freopen(out.c_str(), "w", stdout);
    std::FILE* e = std::freopen((dir / ".stderr").c_str(), "w", stderr);
    (void)o;
    (void)e;
    ::execl(program.c_str(), program.c_str(), "--data", dir.c_str(), "--script", script.c_str(), nullptr);
    ::_exit(127);
  }
  if (killAfter > 0) {
    std::this_thread::sleep_for(std::chrono::microseconds(killAfter));
    ::kill(pid, SIGKILL);
  }
  int raw = 0;
  ::waitpid(pid, &raw, 0);
  Run run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  run.transcript = ReadAll(out);
  return run;
}

constexpr const char* kDiagnostics = "cinetrove-errors.log";

// The shop's files: everything but the log, the journal, the diagnostics file
// and the runner's own.
std::map<std::string, std::string> ShopFiles(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name[0] == '.' || name == "bun4.dat" || name == "bun2.dat" || name == "ct.jnl" || name == kDiagnostics)
      continue;
    files[name] = ReadAll(entry.path());
  }
  return files;
}

template <class Record>
std::vector<Record> Records(const fs::path& file) {
  const std::string bytes = ReadAll(file);
  std::vector<Record> records(bytes.size() / sizeof(Record));
  std::memcpy(records.data(), bytes.data(), records.size() * sizeof(Record));
  return records;
}

// Every film on hire is held by its member, and every film a member holds is
// on hire to that member. Gives the disagreements found.
int Disagreements(const fs::path& dir, std::string& what) {
  std::map<std::int32_t, std::set<std::int32_t>> held;
  for (const ct::MemberRecord& m : Records<ct::MemberRecord>(dir / "member.dat")) {
    if (m.number < 1) continue;
    for (std::int32_t f : m.onHireFilms)
      if (f != 0) held[m.number].insert(f);
  }
  std::map<std::int32_t, std::int32_t> hiredTo;
  for (const ct::FilmRecord& f : Records<ct::FilmRecord>(dir / "film.dat"))
    if (f.number > 0 && f.onHireTo != 0) hiredTo[f.number] = f.onHireTo;
  int count = 0;
  for (const auto& [film, member] : hiredTo)
    if (!held[member].count(film)) {
      ++count;
      what += " film " + std::to_string(film) + " out to " + std::to_string(member) + " who does not hold it;";
    }
  for (const auto& [member, films] : held)
    for (std::int32_t film : films)
      if (!hiredTo.count(film) || hiredTo[film] != member) {
        ++count;
        what += " member " + std::to_string(member) + " holds film " + std::to_string(film) + ";";
      }
  return count;
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
  if (part.empty()) return 0;
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

struct Scenario {
  std::string name;
  fs::path shop, script;
  std::string marker;  // a text of the transaction's log entry, if it has one
  std::string clock;   // the clock line of the script, for the restart
  long syncs = -1;     // what the transaction may cost beyond the start, if said
  bool several = false;
};

Scenario Load(const fs::path& dir, const std::string& name) {
  Scenario s{name, dir / (name + ".shop"), dir / (name + ".script"), {}, {}};
  std::istringstream lines(ReadAll(s.script));
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("# marker: ", 0) == 0) s.marker = line.substr(10);
    if (line.rfind("# syncs: ", 0) == 0) s.syncs = std::atol(line.c_str() + 9);
    if (line == "# units: several") s.several = true;
    if (line.rfind("clock ", 0) == 0 && s.clock.empty()) s.clock = line;
  }
  return s;
}

struct Counts {
  long writes = 0, syncs = 0;
};

Counts CountsOf(const fs::path& dir) {
  Counts counts;
  std::sscanf(ReadAll(dir / ".stderr").c_str(), "writes=%ld syncs=%ld", &counts.writes, &counts.syncs);
  return counts;
}

using Files = std::map<std::string, std::string>;

class Sweep {
 public:
  Sweep(fs::path program, fs::path makeShop) : program_(std::move(program)), makeShop_(std::move(makeShop)) {
    char pattern[] = "/tmp/cinetrove-crash-XXXXXX";
    root_ = ::mkdtemp(pattern);
  }
  ~Sweep() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  fs::path FreshShop(const Scenario& s, const std::string& tag) {
    const fs::path dir = root_ / (s.name + "-" + tag);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string command = "cd '" + dir.string() + "' && '" + makeShop_.string() + "' '" + s.shop.string() + "'";
    if (std::system(command.c_str()) != 0) Fail(s.name, "make-shop failed");
    // NAME.file-X beside the script is the file X in the shop's directory (a
    // file the transaction reads).
    const std::string prefix = s.name + ".file-";
    for (const auto& entry : fs::directory_iterator(s.script.parent_path()))
      if (const std::string name = entry.path().filename().string(); name.rfind(prefix, 0) == 0)
        fs::copy_file(entry.path(), dir / name.substr(prefix.size()));
    return dir;
  }

  // The start after the interruption, and the checks every crash state must pass.
  // Gives the files after the start; exact: they must be as before or after
  // the transaction, or else one of `allowed` when it is given.
  Files CheckAfterRestart(const Scenario& s, const fs::path& dir, const std::string& what, bool exact,
                          const std::vector<Files>* allowed = nullptr) {
    const Run run = RunProgram(program_, dir, RestartScript(s), "");
    if (run.status != 0 || run.transcript.find("Session start") == std::string::npos ||
        run.transcript.find("\"Fatal error\"") != std::string::npos) {
      ++damaged_;
      Fail(s.name, what + ": the start after it failed:\n" + run.transcript);
    }
    std::string disagreement;
    if (const int n = Disagreements(dir, disagreement)) {
      disagreements_ += n;
      Fail(s.name, what + ": members and films disagree:" + disagreement);
    }
    const Files files = ShopFiles(dir);
    if (!exact) return files;
    if (allowed) {
      if (std::find(allowed->begin(), allowed->end(), files) == allowed->end())
        Fail(s.name, what + ": the files are as no crash right after a sync left them");
      ++exactStates_;
      return files;
    }
    const bool isBefore = files == before_, isAfter = files == after_;
    if (!isBefore && !isAfter) Fail(s.name, what + ": the files are neither as before nor as after the transaction");
    const std::size_t entries = Occurrences(ReadAll(dir / "bun4.dat"), s.marker);
    if (!s.marker.empty() && entries != (isAfter ? 1u : 0u))
      Fail(s.name, what + ": the log holds the entry " + std::to_string(entries) + " times");
    ++(isAfter ? afterStates_ : beforeStates_);
    return files;
  }

  fs::path RestartScript(const Scenario& s) {
    const fs::path restart = root_ / "restart.script";
    WriteAll(restart, s.clock + "\nstart\n");
    return restart;
  }

  // The transaction's syncs beyond those of the start alone.
  void CheckSyncs(const Scenario& s, const Counts& whole) {
    if (s.syncs < 0) return;
    const fs::path dir = FreshShop(s, "start");
    RunProgram(program_, dir, RestartScript(s), "count");
    const long syncs = whole.syncs - CountsOf(dir).syncs;
    if (syncs != s.syncs) Fail(s.name, "the transaction makes " + std::to_string(syncs) + " syncs, not " + std::to_string(s.syncs));
  }

  // The states a crash may leave the files in: as before, or as the start
  // after a crash right after any one sync leaves them.
  std::vector<Files> SyncStates(const Scenario& s, long syncs) {
    std::vector<Files> states{before_};
    for (long n = 1; n <= syncs; ++n) {
      const fs::path dir = FreshShop(s, "run");
      const std::string fault = "exit-after-sync:" + std::to_string(n);
      RunProgram(program_, dir, s.script, fault);
      states.push_back(CheckAfterRestart(s, dir, fault, false));
    }
    return states;
  }

  // The journal holding every unit of the script, replayed by a start that
  // is ended at each of its own writes and syncs in turn.
  void CrashTheReplay(const Scenario& s) {
    const fs::path base = FreshShop(s, "journal");
    const fs::path withoutExit = root_ / "without-exit.script";
    std::string script;
    std::istringstream lines(ReadAll(s.script));
    for (std::string line; std::getline(lines, line);)
      if (line != "exit") script += line + "\n";
    WriteAll(withoutExit, script);
    RunProgram(program_, base, withoutExit, "");
    const auto copyOfBase = [&](const std::string& tag) {
      const fs::path dir = root_ / (s.name + "-" + tag);
      fs::remove_all(dir);
      fs::copy(base, dir, fs::copy_options::recursive);
      return dir;
    };
    const fs::path whole = copyOfBase("replayed");
    RunProgram(program_, whole, RestartScript(s), "count");
    if (ReadAll(whole / ".transcript").find("has been completed") == std::string::npos)
      Fail(s.name, "the journal left by the script held nothing to replay");
    const Counts counts = CountsOf(whole);
    const std::vector<Files> replayed{ShopFiles(whole)};
    long states = 0;
    for (const auto& [fault, count] : {std::pair{"exit-after-write", counts.writes}, std::pair{"tear-write", counts.writes},
                                       std::pair{"exit-after-sync", counts.syncs}}) {
      for (long n = 1; n <= count; ++n) {
        const std::string plan = std::string(fault) + ":" + std::to_string(n);
        const fs::path dir = copyOfBase("replay-crash");
        if (RunProgram(program_, dir, RestartScript(s), plan).status != 86)
          Fail(s.name, "replay " + plan + ": the process was not ended there");
        CheckAfterRestart(s, dir, "replay " + plan, true, &replayed);
        ++states;
      }
    }
    std::cout << s.name << ": the replay of its journal (" << counts.writes << " writes, " << counts.syncs
              << " syncs) ended at each, " << states << " states checked\n";
  }

  void RunScenario(const Scenario& s) {
    before_ = ShopFiles(FreshShop(s, "before"));
    const fs::path reference = FreshShop(s, "reference");
    const Run ref = RunProgram(program_, reference, s.script, "count");
    if (ref.status != 0) Fail(s.name, "the transaction itself fails:\n" + ref.transcript);
    after_ = ShopFiles(reference);
    if (after_ == before_) Fail(s.name, "the transaction changes nothing");
    const Counts counts = CountsOf(reference);
    const long writes = counts.writes, syncs = counts.syncs;
    if (writes == 0 || syncs == 0) Fail(s.name, "no writes counted");
    CheckSyncs(s, counts);
    const std::vector<Files> states = s.several ? SyncStates(s, syncs) : std::vector<Files>{};

    const struct {
      const char* fault;
      long count;
      bool ends;
      const char* cause;  // the system's text of the injected errno
    } plans[] = {{"exit-after-write", writes, true, ""},
                 {"tear-write", writes, true, ""},
                 {"exit-after-sync", syncs, true, ""},
                 {"fail-write:%ld:ENOSPC", writes, false, "No space left on device"},
                 {"fail-write:%ld:EIO", writes, false, "Input/output error"},
                 {"fail-sync:%ld:EIO", syncs, false, "Input/output error"}};
    for (const auto& plan : plans) {
      for (long n = 1; n <= plan.count; ++n) {
        char fault[64];
        if (plan.ends)
          std::snprintf(fault, sizeof fault, "%s:%ld", plan.fault, n);
        else
          std::snprintf(fault, sizeof fault, plan.fault, n);
        const fs::path dir = FreshShop(s, "run");
        const Run run = RunProgram(program_, dir, s.script, fault);
        if (plan.ends && run.status != 86) Fail(s.name, std::string(fault) + ": the process was not ended there");
        if (!plan.ends) {
          // The program goes on: no crash, and a failure it met was shown.
          if (run.status != 0 && run.status != 3) Fail(s.name, std::string(fault) + ": status " + std::to_string(run.status));
          if (run.transcript != ref.transcript && run.transcript.find("\"Problem\"") == std::string::npos &&
              run.transcript.find("\"Fatal error\"") == std::string::npos)
            Fail(s.name, std::string(fault) + ": the failure was not shown:\n" + run.transcript);
          if (run.transcript != ref.transcript && ReadAll(dir / kDiagnostics).find(plan.cause) == std::string::npos)
            Fail(s.name, std::string(fault) + ": the diagnostics file does not name the cause");
        }
        if (s.several)
          CheckAfterRestart(s, dir, fault, plan.ends, &states);
        else
          CheckAfterRestart(s, dir, fault, true);
        ++trials_;
      }
    }
    std::cout << s.name << ": " << writes << " writes, " << syncs << " syncs; " << trials_ << " crash states checked so far ("
              << beforeStates_ << " as before, " << afterStates_ << " as after, " << exactStates_
              << " as after some whole units)\n";
    if (s.several) CrashTheReplay(s);
  }

  void RandomKills(const Scenario& s, int trials) {
    const fs::path reference = FreshShop(s, "reference");
    const auto started = std::chrono::steady_clock::now();
    const Run ref = RunProgram(program_, reference, s.script, "");
    const long span = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
    if (ref.status != 0) Fail(s.name, "the day itself fails:\n" + ref.transcript);
    std::mt19937 random(12345);
    std::uniform_int_distribution<long> when(1, span);
    int killed = 0;
    for (int trial = 0; trial < trials; ++trial) {
      const fs::path dir = FreshShop(s, "run");
      const Run run = RunProgram(program_, dir, s.script, "", when(random));
      if (run.status == 128 + SIGKILL) ++killed;
      CheckAfterRestart(s, dir, "trial " + std::to_string(trial), false);
    }
    std::cout << s.name << ": " << trials << " trials (" << killed << " killed before the end, the day taking "
              << span / 1000 << " ms); damaged files: " << damaged_ << ", member/film disagreements: " << disagreements_
              << '\n';
  }

  int Failures() const { return failures_; }

 private:
  void Fail(const std::string& scenario, const std::string& message) {
    ++failures_;
    std::cerr << scenario << ": " << message << '\n';
    if (failures_ > 20) std::exit(1);
  }

  fs::path program_, makeShop_, root_;
  Files before_, after_;
  int failures_ = 0, trials_ = 0, beforeStates_ = 0, afterStates_ = 0, exactStates_ = 0, disagreements_ = 0,
      damaged_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::cerr << "usage: crash_sweep CINETROVE MAKE_SHOP DIR NAME... | --random-kill TRIALS NAME\n";
    return 2;
  }
  Sweep sweep(fs::absolute(argv[1]), fs::absolute(argv[2]));
  const fs::path dir = fs::absolute(argv[3]);
  if (std::string(argv[4]) == "--random-kill") {
    if (argc < 7) return 2;
    sweep.RandomKills(Load(dir, argv[6]), std::atoi(argv[5]));
  } else {
    for (int i = 4; i < argc; ++i) sweep.RunScenario(Load(dir, argv[i]));
  }
  return sweep.Failures() == 0 ? 0 : 1;
}
