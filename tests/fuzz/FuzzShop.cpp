// The whole program in-process on a fuzzed shop: the record files, ct.cfg,
// resn.dat, the log and the journal come from the input, and a fixed script
// starts the program (the journal's recovery and the start-up check), looks
// members and films up, lists them, rents, returns and closes.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "ui/script/ScriptRunner.h"

namespace {

constexpr const char* kScript =
    "clock 07/03/1998 10:00\n"
    "start\n"
    "key 1\n"
    "answer 1\n"
    "dialog press 2402\n"
    "answer 1\n"
    "dialog press 2402\n"
    "answer\n"
    "no\n"
    "key 2\n"
    "answer 1\n"
    "dialog press 1\n"
    "dialog press 1\n"
    "exit\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path script = [] {
    const std::filesystem::path file = ct::fuzz::ScratchDirectory().parent_path() /
                                       (ct::fuzz::ScratchDirectory().filename().string() + ".script");
    ct::WriteWholeFile(file, kScript);
    return file;
  }();
  FuzzedDataProvider input(data, size);
  const auto part = [&input] { return input.ConsumeRandomLengthString(20000); };
  const std::string member = part(), film = part(), stock = part(), config = part(), book = part(),
                    journal = part(), log = input.ConsumeRemainingBytesAsString();
  const auto& dir = ct::fuzz::ScratchDirectory();
  ct::fuzz::FillDirectory(dir, {{"member.dat", member},
                                {"film.dat", film},
                                {"mans.dat", stock},
                                {"ct.cfg", config},
                                {"resn.dat", book},
                                {"ct.jnl", journal},
                                {"bun4.dat", log}});
  std::ostringstream out, err;
  ct::script::RunScript(dir, script, out, err);
  return 0;
}
