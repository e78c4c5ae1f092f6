/*
 * Walks the index of one record file from its first live position, reads each record through its
 * slot, and lets the caller's `append` turn it into text. The text gathers in one buffer that is
 * emptied into a staged file whenever it is full. The target is replaced only by the last step, so
 * a return before that leaves it as it was.
 */
#include "data/ExportFile.h"

#include "core/FixedText.h"
#include "core/Latin1.h"
#include "core/StagedFile.h"
#include "platform/ProgressReport.h"
#include "platform/Ui.h"
#include "records/RecordIo.h"
#include "records/RecordKinds.h"
#include "shop/Shop.h"

namespace ct {

template <class Record>
bool ExportFile(Shop& shop, Ui& ui, const RecordFile<Record>& file, const std::filesystem::path& target,
                std::string head, const std::function<void(std::string&, const Record&)>& append) {
  const std::string name(RecordKind<Record>::kFileName);
  const std::string notPresent = Format("Data file: %s, not present.", name.c_str());
  // Every record is read, nearly always in file order.
  RecordReader reader(shop.File(name), RecordReader::Access::Streamed);
  if (!reader.IsOpen()) {
    ui.Message(notPresent, "Fatal error", MessageButtons::Ok);
    return false;
  }
  StagedFile out(target);
  if (!out.Open()) {
    ui.Message("Unable to open file.", "Problem", MessageButtons::Ok);
    return false;
  }
  const RecordIndex& index = file.index;
  std::string piece = std::move(head);
  // The buffer is emptied only after a record has taken it past the limit, so it needs room beyond
  // kBufferBytes.
  piece.reserve(StagedFile::kBufferBytes + sizeof(Record));
  Record record;
  ProgressReport progress(ui, "Export: " + Latin1FromUtf8(target.filename().string()),
                          static_cast<long long>(index.pairs.size()));
  for (std::size_t i = FirstLivePosition(index); i < index.pairs.size(); ++i) {
    if (i % 4096 == 0) progress.Step(static_cast<long long>(i));
    // A record the file no longer holds: no export that looks complete but is not.
    if (!ReadRecordAt(reader, index.pairs[i].slot, record)) {
      ui.Message(notPresent, "Fatal error", MessageButtons::Ok);
      return false;
    }
    append(piece, record);
    if (piece.size() >= StagedFile::kBufferBytes) {
      out.Append(piece);
      piece.clear();
    }
  }
  // Writes what the loop left over, which is the heading alone when there are no live records. The
  // order counts: a failed append or finish stops the chain before the target is replaced.
  if (!out.Append(piece) || !out.Finish() || !out.CommitReplacing()) {
    ui.Message("Unable to open file.", "Problem", MessageButtons::Ok);
    return false;
  }
  return true;
}

// The template's body is visible only here, so each record type that callers export needs its
// instantiation below.
template bool ExportFile(Shop&, Ui&, const RecordFile<MemberRecord>&, const std::filesystem::path&, std::string,
                         const std::function<void(std::string&, const MemberRecord&)>&);
template bool ExportFile(Shop&, Ui&, const RecordFile<FilmRecord>&, const std::filesystem::path&, std::string,
                         const std::function<void(std::string&, const FilmRecord&)>&);

}  // namespace ct
