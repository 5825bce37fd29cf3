/*
 * Feeds the web view and the plain HTTP client broken, stalled, odd and oversized content from the
 * raw server. The tests check which event a load ends with, and that time, requests, memory and
 * child processes stay within limits. Time limits of a load are tested on the manual clock,
 * whereas the work of a poll is measured on the real processor clock.
 */
#include <sys/resource.h>
#include <sys/wait.h>

#include "WebTest.h"
#include "runtime/core/Strings.h"

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Reply = RawServer::Reply;
using HostileTest = WebTest;

std::string times(int count, const std::string& text) {
  std::string all;
  while (count-- > 0) all += text;
  return all;
}

/// What this thread has worked, which other programs on the machine cannot add to.
Duration timeWorked() {
  // This clock stands still while the thread sleeps, so waiting does not count as work.
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return std::chrono::duration_cast<Duration>(std::chrono::seconds(time.tv_sec) +
                                              std::chrono::nanoseconds(time.tv_nsec));
}

TEST_F(HostileTest, ABadAnswerFailsARequestAndALoad) {
  const std::string page = "<title>Fine</title>";
  // The garbage begins with a null byte, which is why its length is given. The two cut replies
  // promise 999 and 0xff = 255 bytes, but hang up after the 19 of the page.
  const std::map<std::string, Reply> replies{
      {"/nothing", {""}},
      {"/garbage", {std::string("\x00\xff\xfe garbage\r\n\r\n", 15)}},
      {"/refused", RawServer::status(400, page)},
      {"/broken", RawServer::status(503, page)},
      {"/cut", {"HTTP/1.1 200 -\r\nContent-Length: 999\r\n\r\n" + page}},
      {"/cut-chunk", {"HTTP/1.1 200 -\r\nTransfer-Encoding: chunked\r\n\r\nff\r\n" + page}},
      {"/endless", {"HTTP/1.1 200 -\r\n\r\n", Reply::Then::SendForever}},
      {"/endless-header", {"HTTP/1.1 200 -\r\nX: ", Reply::Then::SendForever}},
      {"/loop", RawServer::redirect("/loop")},
      {"/file", RawServer::redirect("file:///etc/passwd")},
  };
  // Both temporary servers are gone at the end of this statement, so nothing listens on their
  // ports any more when the loop tries them.
  std::vector urls{RawServer({}).url("/down"), "https://" + RawServer({}).host(),
                   std::string("http:///no-host")};
  for (const auto& [target, reply] : replies) {
    serve(target, reply);
    urls.push_back(server.url(target));
  }

  show("<title>Kept</title>");
  for (const std::string& url : urls) {
    std::vector<Http::Outcome> outcomes;
    // The plain request starts ahead of the load, and the settling inside open has to finish both
    // before outcomes is checked.
    const auto request =
        phone.online().http().get(url, [&](const auto& outcome) { outcomes.push_back(outcome); });
    EXPECT_THAT(open(url), ElementsAre("failed")) << url;
    EXPECT_THAT(outcomes, ElementsAre(std::nullopt)) << url;
    // A failed load leaves the page that was there before.
    EXPECT_EQ(view->title(), "Kept");
  }
}

TEST_F(HostileTest, ALoadThatHangsFailsAfterFifteenSeconds) {
  serve("/silent", {"", Reply::Then::FallSilent});
  serve("/slow", {"HTTP/1.1 200 -\r\n\r\n<title>", Reply::Then::FallSilent});
  // This page arrives whole, but its picture resolves to /silent, and that alone must fail the
  // load.
  serve("/picture", RawServer::ok("<img src=silent>"));
  for (const char* target : {"/silent", "/slow", "/picture"}) {
    ASSERT_TRUE(view->load(server.url(target)));
    // The short limit gives the bytes that do come real time to arrive. The 15 seconds then pass
    // on the manual clock: 14,999 ms must bring no event, and one more must bring the failure.
    settle(300ms);
    wait(14'999ms);
    EXPECT_THAT(log, IsEmpty());
    wait(1ms);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("failed")) << target;
    EXPECT_EQ(phone.online().nextPoll(), std::nullopt);
  }
}

TEST_F(HostileTest, APageThatIsMerelyOddIsShown) {
  serve("/no-picture", RawServer::ok("\x89PNG\r\n\x1a\n garbage"));
  // An explicit length keeps the null byte in the middle from ending the second page.
  const std::string pages[] = {
      "",
      std::string("\xff\xc3<p>\0\xe3\x81\xed\xa0\x80</b></table>", 22),
      "<img src=no-picture width=10><link rel=stylesheet href=no-picture>",
      "<p style='height: 2000000000px'>",
      "<p style='font-size: 2000000000px; margin: -2000000000px; border: 99999px dotted'>あ",
  };
  for (const std::string& page : pages) EXPECT_THAT(show(page), ElementsAre("completed")) << page;
  // The literal is split because the b would otherwise be read as another digit of the hex escape.
  show(
      "<title>a\xff"
      "b</title>");
  EXPECT_EQ(view->title(), "a\uFFFDb");
}

TEST_F(HostileTest, APageGetsOnlySoManyResources) {
  std::string page;
  for (int picture = 0; picture < 1000; ++picture) page += numbered("<img src=", picture) + ">";
  EXPECT_THAT(show(page), ElementsAre("completed"));
  // One request for the page and 64 for its 1000 pictures. Those are answered with 404, which does
  // not fail the load.
  EXPECT_THAT(server.asked(), SizeIs(1 + 64));

  // Each sheet imports the next, so sheet 0 leads to 1 and 1 to 2. The chain is cut there: /3 is
  // never asked for, and the page still completes.
  for (int sheet = 0; sheet < 10; ++sheet) {
    serve(numbered("/", sheet), RawServer::ok(numbered("@import url(", sheet + 1) + ");"));
  }
  EXPECT_THAT(show("<link rel=stylesheet href=0>"), ElementsAre("completed"));
  EXPECT_THAT(server.asked(), ElementsAre("/", "/0", "/1", "/2"));
}

TEST_F(HostileTest, APageThatOverwhelmsTheLayoutHoldsUpNoFrame) {
  serve("/self.css", RawServer::ok("@import url(self.css);"));
  serve("/vast.gif",
        RawServer::ok({"GIF89a\xff\x7f\xff\x7f\0\0\0,\0\0\0\0\xff\x7f\xff\x7f\0\2\0;", 26}));
  const std::string pages[] = {
      times(200'000, "<span>"),
      times(60, "<table><td><div style='float: left'>a b"),
      "<table><td colspan=2000000000>a<td rowspan=2000000000>b",
      "<link rel=stylesheet href=self.css>",
      "<img src=vast.gif>",
      times(1'000'000, "あ "),
  };
  for (const std::string& page : pages) {
    SCOPED_TRACE(page.substr(0, 40));
    serve("/", RawServer::ok(page));
    ASSERT_TRUE(view->load(server.url("/")));
    Duration longestPoll{};
    // At 5 ms of sleep a round, the loop gives up after no less than 100 real seconds. The sleep
    // stays outside the measured span.
    for (int polls = 0; log.empty() && polls < 20'000; ++polls) {
      std::this_thread::sleep_for(5ms);
      const Duration before = timeWorked();
      phone.poll();
      longestPoll = std::max(longestPoll, timeWorked() - before);
    }
    // Either event will do here, as long as there is exactly one.
    EXPECT_THAT(std::exchange(log, {}), SizeIs(1));
    EXPECT_LT(longestPoll, 100ms);
  }
  EXPECT_THAT(show("<title>Fine</title>"), ElementsAre("completed"));

  rusage pagePrograms{};
  // This counts children that have ended and been waited for, and ru_maxrss is the peak of the
  // largest one, not their sum.
  getrusage(RUSAGE_CHILDREN, &pagePrograms);
  EXPECT_LT(pagePrograms.ru_maxrss, 2'000'000) << "in kilobytes";
  // With no child left, waitpid returns -1. It would return 0 for one still running and a process
  // id for one not yet collected.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a process was left behind";
}

}  // namespace
}  // namespace tolvane
