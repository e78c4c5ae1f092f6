/*
 * Builds statuses from an operation, a path and an errno and checks that these parts can be read
 * back, also in the text form, and that a success holds none of them.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "core/Status.h"

namespace ct {
namespace {

TEST(Status, AFailureCarriesItsCauseAndFormatsIt) {
  const struct {
    FileOp op;
    const char* path;
    int error;
    Status::Code code;
    const char* text;
  } cases[] = {
      {FileOp::Write, "/shop/member.dat", ENOSPC, Status::Code::IoError,
       "write /shop/member.dat: No space left on device"},
      {FileOp::Open, "/shop/ct.cfg", ENOENT, Status::Code::NotFound, "open /shop/ct.cfg: No such file or directory"},
      {FileOp::SyncDirectory, "/shop", EIO, Status::Code::IoError, "sync directory /shop: Input/output error"},
      {FileOp::Rename, "bun4.dat", 0, Status::Code::IoError, "rename bun4.dat: Input/output error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Status status = Status::PosixError(c.op, c.path, c.error);
    const Status copy = status;
    // The copy has to answer like the original, so copying a status may not lose its path or
    // errno.
    for (const Status* s : {&status, &copy}) {
      EXPECT_FALSE(s->Ok());
      EXPECT_FALSE(*s);
      EXPECT_EQ(s->code(), c.code);
      EXPECT_EQ(s->IsNotFound(), c.code == Status::Code::NotFound);
      EXPECT_EQ(s->Operation(), c.op);
      EXPECT_EQ(s->Path(), c.path);
      // The rename row passes errno 0, which must come back as EIO; its expected text therefore
      // ends in "Input/output error".
      EXPECT_EQ(s->Errno(), c.error != 0 ? c.error : EIO) << "a failure never loses its errno";
      EXPECT_EQ(s->ToString(), c.text);
    }
  }
}

TEST(Status, DoneCarriesNothing) {
  const Status done = Status::Done();
  EXPECT_TRUE(done.Ok());
  EXPECT_TRUE(done);
  EXPECT_EQ(done.code(), Status::Code::Ok);
  EXPECT_EQ(done.Errno(), 0);
  EXPECT_TRUE(done.Path().empty());
  EXPECT_EQ(done.ToString(), "done");
  // A default-constructed status counts as success too.
  EXPECT_TRUE(Status().Ok());
}

}  // namespace
}  // namespace ct
