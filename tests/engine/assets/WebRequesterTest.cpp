// Web requests of data-folder files and of http:// addresses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/FileUtil.h"
#include "engine/assets/WebRequester.h"
#include "tests/engine/assets/AssetTestSupport.h"
#include "tests/engine/assets/LoopbackHttpServer.h"

namespace roadtest_test {
namespace {
using ::testing::HasSubstr;

TEST(WebRequester, ReadsFilesOfTheDataFolder) {
  const fs::path data = ScratchFolder();
  // The explicit length of 6 counts two control bytes and the four letters of "rows", so the
  // comparison below covers bytes that are not plain text.
  WriteFileAtomic(data / "Config" / "bytes" / "lb_caritem.bytes", std::string("\x01\x02rows", 6));
  WebRequester web(data);
  auto relative = web.Get("Config/bytes/lb_caritem.bytes");
  // The same file is asked for in three spellings: relative to the data folder, as a full path and
  // as a file URL. All must give the same bytes.
  auto absolute = web.Get((data / "Config/bytes/lb_caritem.bytes").string());
  auto fileUrl = web.Get("file://" + (data / "Config/bytes/lb_caritem.bytes").string());
  auto missing = web.Get("Config/bytes/lb_wheelitem.bytes");
  EXPECT_EQ(relative->Status(), OperationStatus::Processing);
  ASSERT_TRUE(PumpUntil(web, [&] { return relative->IsDone() && absolute->IsDone() && fileUrl->IsDone() && missing->IsDone(); }));
  for (const auto& op : {relative, absolute, fileUrl}) {
    ASSERT_TRUE(op->Succeeded()) << op->Error();
    // File reads report HTTP-style codes, 200 for a file that was read and 404 for a missing one,
    // so callers can treat both sources alike.
    EXPECT_EQ(op->ResponseCode(), 200);
    EXPECT_EQ(op->Text(), std::string("\x01\x02rows", 6));
  }
  EXPECT_EQ(missing->Status(), OperationStatus::Failed);
  EXPECT_EQ(missing->ResponseCode(), 404);
  EXPECT_THAT(missing->Error(), HasSubstr("lb_wheelitem.bytes"));
  EXPECT_TRUE(missing->Bytes().empty());
}

TEST(WebRequester, HttpAnswersAndFailures) {
  // Declared before the requester, so it is destroyed after it. Its destructor also cuts short the
  // delay of "/slow", so the test need not wait the full three seconds.
  LoopbackHttpServer server;
  server.Set("/ok", {200, "body", 0});
  server.Set("/boom", {500, "oops", 0});
  server.Set("/slow", {200, "late", 3000});
  WebRequester web(ScratchFolder());
  // "/missing" has no route and gets the server's own 404 with its body. "/slow" waits 3000 ms
  // against a limit of 0.5 s, so no answer arrives and the code stays 0.
  struct Case {
    std::string path;
    bool succeeds;
    long code;
    std::string body, message;
  } cases[] = {
      {"/ok", true, 200, "body", ""},
      {"/missing", false, 404, "not found", "HTTP 404"},
      {"/boom", false, 500, "oops", "HTTP 500"},  // the body of a failure is kept, not trusted
      {"/slow", false, 0, "", "timed out"},
  };
  std::vector<std::shared_ptr<WebRequestOperation>> ops;
  // All requests start before the first pump and are waited for together, so the slow one runs
  // beside the others.
  for (const auto& c : cases) ops.push_back(web.Get(server.BaseUrl() + c.path, 0.5));
  ASSERT_TRUE(PumpUntil(web, [&] {
    return std::all_of(ops.begin(), ops.end(), [](const auto& op) { return op->IsDone(); });
  }));
  for (std::size_t i = 0; i < ops.size(); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ops[i]->Succeeded(), c.succeeds) << ops[i]->Error();
    EXPECT_EQ(ops[i]->ResponseCode(), c.code);
    EXPECT_EQ(ops[i]->Text(), c.body);
    if (!c.message.empty()) {
      EXPECT_THAT(ops[i]->Error(), HasSubstr(c.message));
      EXPECT_THAT(ops[i]->Error(), HasSubstr(c.path));
    }
  }
}

TEST(WebRequester, UnreachableServerIsAnError) {
  int port = 0;
  {
    LoopbackHttpServer closed;  // take a free port, then close it
    // Copied out because the server ends with this block; its destructor closes the listening
    // socket, which leaves nothing accepting on that port.
    port = closed.Port();
  }
  WebRequester web(ScratchFolder());
  auto op = web.Get("http://127.0.0.1:" + std::to_string(port) + "/x", 2.0);
  ASSERT_TRUE(PumpUntil(web, [&] { return op->IsDone(); }));
  EXPECT_EQ(op->Status(), OperationStatus::Failed);
  EXPECT_THAT(op->Error(), HasSubstr("127.0.0.1"));
}

}  // namespace
}  // namespace roadtest_test
