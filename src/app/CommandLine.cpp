/*
 * Declares the options, checks them and turns the outcome of a run into an exit status. The
 * constructor ties each option to a field of `options_`; `run` then parses, fills in the default
 * folder and calls the program. The parser keeps references into this object, so the object must
 * stay where it is until `run` is done.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <optional>

#include "desktop/Folders.h"
#include "runtime/core/Strings.h"

namespace tolvane {
namespace {

constexpr int shortestSide = 100;
constexpr int longestSide = 8192;
constexpr int highestPort = 65535;

// Both bounds are allowed: as a port, 65535 passes and 0 does not.
std::optional<int> numberWithin(std::string_view text, int low, int high) {
  const auto number = parseNumber<int>(text);
  return number && *number >= low && *number <= high ? number : std::nullopt;
}

void readScreen(const std::string& text, PhoneModel& model) {
  const std::vector<std::string> sides = split(text, 'x');
  const auto width = numberWithin(sides.front(), shortestSide, longestSide);
  const auto height = numberWithin(sides.back(), shortestSide, longestSide);
  // The count has to be checked too: "640" is both front and back, and "640x700x1136" has two good
  // ends. The model is written only after all the checks, so a wrong size leaves it unchanged.
  if (sides.size() != 2 || !width || !height) {
    throw CLI::ValidationError("--screen", "'" + text + "' is not WIDTHxHEIGHT, each from " +
                                               std::to_string(shortestSide) + " to " +
                                               std::to_string(longestSide));
  }
  model.screenWidth = *width;
  model.screenHeight = *height;
}

bool isName(std::string_view text) {
  // The letter is taken as unsigned because `isalnum` is undefined for negative values, which
  // bytes beyond ASCII can have.
  return !text.empty() && std::ranges::all_of(text, [](unsigned char letter) {
    return std::isalnum(letter) || letter == '.' || letter == '-' || letter == '_';
  });
}

bool isHost(std::string_view text) {
  const auto colon = text.find(':');
  // Without a colon `find` gives `npos`, and the substring is then the whole text.
  return isName(text.substr(0, colon)) &&
         (colon == std::string_view::npos || numberWithin(text.substr(colon + 1), 1, highestPort));
}

// Refuses an empty folder that was given outright, which `run` would take for one not given.
bool isFilled(std::string_view text) {
  return !text.empty();
}

CLI::Validator mustBe(const std::string& what, bool (*holds)(std::string_view)) {
  // To CLI11 an empty string means that the value passed, and any other is the error.
  return {[=](std::string& text) { return holds(text) ? "" : "'" + text + "' is not " + what; },
          ""};
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : parser_(description, program) {
  // Has to come before the options, since they take on the defaults when they are added. Of a
  // repeated option the last one counts.
  parser_.option_defaults()->take_last();
  const auto text = [this](const char* name, const char* type, auto& value, const char* help) {
    return parser_.add_option(name, value, help)->type_name(type);
  };
  const CLI::Validator host = mustBe("a host name with an optional port", isHost);

  text("--data-dir", "DIR", options_.dataFolder, "Where the saves live ($XDG_DATA_HOME/tolvane)")
      ->check(mustBe("a folder", isFilled));
  parser_
      .add_option_function<std::string>(
          "--screen", [this](const std::string& size) { readScreen(size, options_.model); },
          "The phone's screen in pixels (640x1136)")
      ->type_name("WxH");
  parser_
      .add_option_function<std::string>(
          "--device",
          [this](const std::string& name) {
            // The check below runs first, so a name other than "ios" can only be "android".
            options_.model.platform = name == "ios" ? Platform::Ios : Platform::Android;
          },
          "The kind of phone (android)")
      ->check(CLI::IsMember({"android", "ios"}));
  text("--language", "CODE", options_.model.language, "The phone's language (ja)")
      ->check(mustBe("a language code", isName));
  text("--api-host", "HOST", options_.apiHost, "The API server")->check(host);
  text("--push-host", "HOST", options_.pushHost, "The push server")->check(host);
  text("--web-host", "HOST", options_.webHost, "The maker's web site")->check(host);
  text("--ad-host-fragment", "TEXT", options_.adHostFragment,
       "A piece of the host name of the ad pages' own frames");
  parser_.add_flag("--test-ads", options_.testAds, "The stand-in server hands out test ad keys");
}

int CommandLine::run(int argc, const char* const* argv,
                     const std::function<int(const Options&)>& program, std::ostream& errors) {
  const auto report = [&](const std::exception& error) {
    // An error may span several lines, but the report is to be one.
    errors << parser_.get_name() << ": " << replaceAll(error.what(), "\n", " ") << '\n';
  };
  try {
    parser_.parse(argc, argv);
    if (options_.dataFolder.empty()) options_.dataFolder = defaultDataFolder();
    return program(options_);
  } catch (const CLI::Success& request) {
    // Asking for help arrives as a `Success`, which is itself a `ParseError`, and that in turn a
    // `std::exception`. The handlers must therefore stay in this order, or help would count as a
    // failure.
    return parser_.exit(request);
  } catch (const CLI::ParseError& error) {
    report(error);
    return 2;
  } catch (const std::exception& error) {
    report(error);
    return 1;
  }
}

}  // namespace tolvane
