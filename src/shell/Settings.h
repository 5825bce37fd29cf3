#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace tolvane {

/// The hosts of the maker's servers. Each may carry a port.
struct Deployment {
  /// The API server.
  std::string domain{};
  std::string push_domain{};
  /// The maker's web site.
  std::string web_domain{};
  /// A piece of the host name of the ad pages' own frames.
  std::string ad_host_fragment{};
};

struct Settings : Deployment {
  static constexpr int appID = 83;
  static constexpr std::string_view appName = "tolvane";
  static constexpr std::string_view vNo = "1.4.0";
  static constexpr std::string_view appTitle = "ふくらめ！ミルチェ";
  static constexpr std::string_view push_app_id = "qz-tolvane";
  static constexpr std::string_view push_client_id = "1";
  static constexpr int tw_ins = 1;
  /// Shows the frame rate and the memory in use.
  static constexpr bool debug = false;
  static constexpr int gameFrameRate = 24;

  /// Between two interstitials more than this time must pass…
  static constexpr std::chrono::seconds inter_dips_sec{120};
  /// …"and" (anything else means or)…
  static constexpr std::string_view inter_joken_or_and = "and";
  /// …at least this many changes of scene.
  static constexpr int inter_disp_cnt_max = 0;
  /// After this much play, a player counts as settled in enough for interstitials.
  static constexpr std::chrono::milliseconds MINASI_HAMARI{900'000};
};

}  // namespace tolvane
