#include <httplib.h>

#include <regex>
#include <set>

#include "WebTest.h"
#include "runtime/core/Url.h"
#include "server/StandInServer.h"
#include "services/AdPage.h"

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

httplib::Response get(const StandInServer& server, const std::string& target) {
  httplib::Client client(server.host());
  // Targets go out exactly as written, so that sequences such as %2e%2e and %00 reach the server
  // unaltered.
  client.set_url_encode(false);
  const httplib::Result result = client.Get(target);
  if (!result) throw std::runtime_error("no answer for " + target);
  return *result;
}

class StandInServerTest : public WebTest {
 protected:
  StandInServer standIn{{sharedLibrary().folder()}};
};

constexpr std::array viewPages{"/ad/tolvane/tolvane_fotter.php", "/ad/tolvane/tolvane_600_500.php",
                               "/app_cm/300x250_disp_ver2.php", "/prof/index_ver3.php"};

TEST_F(StandInServerTest, AnswersEveryAddressOfTheGameAndOfItsOwnPages) {
  std::vector<std::string> open{
      "/api_v1/review.php?app_id=83", "/api_v1/tw_ver2.php", "/app_p/privacy.html",
      "/qz-friend?83-banner",         "/qz-tolvane",         "/install/tolvane_install.php?os=2",
      "/APN/regist.php?app_id=x"};
  open.insert(open.end(), viewPages.begin(), viewPages.end());
  const std::string movie = get(standIn, "/api_v1/get_movie_urlstall.php").body;
  open.push_back(movie.substr(movie.find(standIn.host()) + standIn.host().size()));

  // The capture stops at a quote, a # or a closing bracket: href="/a#b" gives /a, and href="#b"
  // gives no match, since at least one character is needed.
  const std::regex reference(R"re((?:href="|src="|url\()([^"#)]+))re");
  std::set<std::string> seen;
  // Walks the pages with a stack. Targets already in seen are skipped, so pages that link to each
  // other do not keep it going forever.
  while (!open.empty()) {
    const std::string target = open.back();
    open.pop_back();
    if (!seen.insert(target).second) continue;
    const httplib::Response response = get(standIn, target);
    EXPECT_EQ(response.status, 200) << target;
    // A picture must be there, but its bytes are not searched for references.
    if (target.ends_with(".png")) continue;
    const std::string& text = response.body;
    for (std::sregex_iterator at(text.begin(), text.end(), reference), end; at != end; ++at) {
      open.push_back(at->str(1));
    }
  }
  // This picture is not among the starting addresses listed above, so finding it shows that the
  // walk really followed references.
  EXPECT_TRUE(seen.contains("/art/web/trim/awning.png"));
}

TEST_F(StandInServerTest, ItsAdsPassTheTitleTest) {
  for (const char* page : viewPages) {
    EXPECT_THAT(open("http://" + standIn.host() + page), ElementsAre("completed")) << page;
    EXPECT_FALSE(failsTitleTest(view->title(), 0)) << page;
  }
}

TEST_F(StandInServerTest, HandsOutAdKeysOnlyWhenAsked) {
  constexpr auto keys = "/api_v1/get_reword_ver2.php?app_id=83";
  EXPECT_EQ(get(standIn, keys).body, "");
  // The second setting is what makes this server hand out keys; the fixture's server leaves it out
  // and answers with an empty body.
  EXPECT_THAT(get(StandInServer({sharedLibrary().folder(), true}), keys).body,
              HasSubstr("admob_key_and_inter="));
}

TEST_F(StandInServerTest, EscapesTheMessageThatItEchoes) {
  // Holds markup, both kinds of quotes, an ampersand, a template marker and a byte that is not
  // UTF-8. The marker has to come back as text with its > escaped, not replaced by a style sheet,
  // and the stray byte as U+FFFD.
  const std::string message = "パン</pre><script a=\"'\">&{{>site.css}}\xff";
  EXPECT_THAT(get(standIn, "/api_v1/tw_ver2.php?in_msg=" + urlEscape(message)).body,
              HasSubstr("<pre>パン&#60;/pre&#62;&#60;script a=&#34;&#39;&#34;&#62;&#38;"
                        "{{&#62;site.css}}\uFFFD</pre>"));
}

TEST_F(StandInServerTest, ServesNothingButItsPagesAndTheirPictures) {
  const std::string picture = "breads/kinds/plain0.png";
  // Proves that the picture exists, so that a 404 for the same file below is due to the way it is
  // addressed.
  ASSERT_EQ(get(standIn, "/art/" + picture).status, 200);
  const std::string targets[] = {"/art/../art/" + picture,
                                 "/art/%2e%2e/art/" + picture,
                                 "/art/" + (sharedLibrary().folder() / "art" / picture).string(),
                                 "/art/pictures.tsv",
                                 "/art/pictures.tsv%00.png",
                                 "/art/none.png",
                                 "/../../../../etc/passwd",
                                 "/pages/tips.tsv",
                                 "/<script>",
                                 "/art/" + std::string(8000, 'a') + ".png"};
  for (const std::string& target : targets) {
    const httplib::Response response = get(standIn, target);
    EXPECT_EQ(response.status, 404) << target;
    // An error page must not repeat the markup from the address either.
    EXPECT_THAT(response.body, Not(HasSubstr("<script>")));
  }
}

TEST_F(StandInServerTest, GivesUpHttpsOnlyForItself) {
  const std::string& host = standIn.host();
  EXPECT_EQ(standIn.reachable("https://" + host + "/a?b"), "http://" + host + "/a?b");
  // Both begin with this server's address but lead elsewhere. A further 0 turns a port 4000 into
  // 40000, and before an @ the address is merely user information for the host that follows.
  for (const std::string& other : {"https://" + host + "0/", "https://" + host + "@example.org/"}) {
    EXPECT_EQ(standIn.reachable(other), other);
  }
}

TEST_F(StandInServerTest, StopsAtOnceAlsoWhenJustStarted) {
  const auto start = std::chrono::steady_clock::now();
  // The temporary is destroyed within the same statement, so each round stops a server that has
  // barely started. Twenty rounds in 10 seconds leave half a second for each.
  for (int run = 0; run < 20; ++run) StandInServer({sharedLibrary().folder()});
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

}  // namespace
}  // namespace tolvane
