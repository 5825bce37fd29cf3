#include <gmock/gmock.h>

#include <optional>
#include <sstream>

#include "app/CommandLine.h"

namespace tolvane {
namespace {

struct Outcome {
  int status = 0;
  // Empty if the program was never started, which is how a refusal shows.
  std::optional<Options> options;
  std::string errors;
};

Outcome run(std::vector<const char*> words) {
  // Arguments start with the program's own name, so the words under test begin at index 1.
  words.insert(words.begin(), "tolvane");
  Outcome outcome;
  std::ostringstream errors;
  const auto program = [&](const Options& options) {
    outcome.options = options;
    return 0;
  };
  outcome.status =
      CommandLine("tolvane", "").run(static_cast<int>(words.size()), words.data(), program, errors);
  outcome.errors = errors.str();
  return outcome;
}

TEST(CommandLine, ReadsEveryOption) {
  // `value` throws if the words were refused, which fails the test at once.
  const Options options =
      run({"--data-dir", "my saves", "--screen", "768x1024", "--device", "ios", "--language",
           "en-GB", "--api-host", "127.0.0.1:8080", "--push-host", "push.test", "--web-host",
           "web.test", "--ad-host-fragment", "ads", "--test-ads"})
          .options.value();
  EXPECT_EQ(options.dataFolder, "my saves");
  EXPECT_THAT(options.model, testing::FieldsAre(Platform::Ios, "en-GB", 768, 1024));
  EXPECT_EQ(options.apiHost, "127.0.0.1:8080");
  EXPECT_EQ(options.pushHost, "push.test");
  EXPECT_EQ(options.webHost, "web.test");
  EXPECT_EQ(options.adHostFragment, "ads");
  EXPECT_TRUE(options.testAds);
}

TEST(CommandLine, KeepsSavesInTheUsersDataFolder) {
  setenv("HOME", "/home/baker", true);
  setenv("XDG_DATA_HOME", "/data", true);
  EXPECT_EQ(run({}).options.value().dataFolder, "/data/tolvane");
  // An empty variable counts as one that is not set, so the folder falls back to HOME.
  setenv("XDG_DATA_HOME", "", true);
  EXPECT_EQ(run({}).options.value().dataFolder, "/home/baker/.local/share/tolvane");
}

TEST(CommandLine, RefusesAWrongOptionInOneLineThatNamesIt) {
  // Among these are a missing value, a number too big for an int, a line break that could split
  // the message, and a port above 65535.
  const std::vector<const char*> wrong[] = {{"--fullscreen"},
                                            {"stray"},
                                            {"--screen"},
                                            {"--screen", "640"},
                                            {"--screen", "0x0"},
                                            {"--screen", "640x960x200"},
                                            {"--screen", "640x99999999999"},
                                            {"--screen", "640x960\nx"},
                                            {"--device", "toaster"},
                                            {"--language", ""},
                                            {"--data-dir", ""},
                                            {"--api-host", "http://a.test"},
                                            {"--push-host", "a.test:70000"},
                                            {"--web-host", "a.test/path"}};
  for (const auto& words : wrong) {
    const Outcome outcome = run(words);
    EXPECT_EQ(outcome.status, 2) << words.back();
    EXPECT_FALSE(outcome.options);
    // The first word is the option itself, or the stray word where there is no option.
    EXPECT_THAT(outcome.errors, testing::HasSubstr(words.front()));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
  }
}

}  // namespace
}  // namespace tolvane
