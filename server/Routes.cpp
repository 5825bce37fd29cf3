/*
 * Registers GET handlers for the pages, the fixed text answers and the pictures, and one handler
 * for errors. The page and error handlers share one `Templates`, read when the routes are added
 * and kept alive by their shared pointers, so a template edited later is not seen. The server's
 * worker threads run the handlers, possibly several at once, so what the handlers share is either
 * constant or atomic.
 */
#include "server/Routes.h"

#include <httplib.h>

#include <atomic>
#include <random>

#include "runtime/core/FileContents.h"
#include "runtime/core/Strings.h"
#include "server/Templates.h"

namespace tolvane {
namespace {

using httplib::Request;
using httplib::Response;

constexpr auto html = "text/html; charset=utf-8";
constexpr auto plainText = "text/plain; charset=utf-8";
constexpr int notFound = 404;

struct PageRoute {
  const char* path;
  const char* file;
  /// A table whose rows the page shows in turn, one a request.
  const char* table = nullptr;
};

// A file that is not in the pages folder goes unnoticed here: `render` throws only once its page
// is asked for.
constexpr PageRoute pageRoutes[] = {
    // For the game's web views.
    {"/ad/tolvane/tolvane_fotter.php", "banner.html", "tips"},
    {"/ad/tolvane/tolvane_600_500.php", "rectangle.html", "recipes"},
    {"/app_cm/300x250_disp_ver2.php", "poster.html"},
    {"/prof/index_ver3.php", "wall.html"},
    // For the browser.
    {"/api_v1/review.php", "review.html"},
    {"/api_v1/tw_ver2.php", "share.html"},
    {"/app_p/privacy.html", "privacy.html"},
    {"/qz-friend", "friend.html"},
    {"/qz-tolvane", "app.html"},
    {"/movie", "movie.html"},
    {"/recipes", "recipes.html"},
    {"/tips", "tips.html"},
    {"/site.css", "site.css"},
};

constexpr auto testAdKeys =
    "admob_key_and_inter=test&admob_zone_and_inter=test-ad-1&admob_per_and_inter=60&"
    "admob_key_ios_inter=test&admob_zone_ios_inter=test-ad-1&admob_per_ios_inter=60&"
    "adx_key_and_inter=test&adx_zone_and_inter=test-ad-2&adx_per_and_inter=40&"
    "adx_key_ios_inter=test&adx_zone_ios_inter=test-ad-2&adx_per_ios_inter=40";

/// No link of ours matches it, but with an empty list no link would open the browser.
constexpr auto linkExceptions = "/ad/in-view/\r\n";

// The library reads a path as a regular expression, where a bare dot matches any character.
// "/site.css" becomes "/site\.css", which no longer matches "/siteXcss".
std::string exactly(const std::string& path) {
  return replaceAll(path, ".", "\\.");
}

void addPage(httplib::Server& server, const std::shared_ptr<const Templates>& pages,
             PageRoute route) {
  // A handler has to be copyable and an atomic is not, hence the shared pointer. The random start
  // lets a launch begin at any row: from 7, a table of three rows gives rows 1, 2, 0.
  const auto turn = std::make_shared<std::atomic<std::size_t>>(std::random_device()());
  server.Get(exactly(route.path), [=](const Request& request, Response& response) {
    Templates::Values values;
    if (route.table) {
      const auto& rows = pages->table(route.table);
      values = rows.at((*turn)++ % rows.size());
    }
    // `values` is a copy, so the shared row stays as it was. The key is set even when the
    // parameter is absent, because a template that names `message` would otherwise make `render`
    // throw.
    values["message"] = request.get_param_value("in_msg");
    const bool isStyle = std::string_view(route.file).ends_with(".css");
    response.set_content(pages->render(route.file, values), isStyle ? "text/css" : html);
  });
}

}  // namespace

void addRoutes(httplib::Server& server, const StandInServer::Setup& setup,
               const std::string& host) {
  const auto pages = std::make_shared<const Templates>(setup.assetFolder / "pages");
  for (const PageRoute& route : pageRoutes) addPage(server, pages, route);

  const std::pair<const char*, std::string> answers[] = {
      {"/api_v1/get_reword_ver2.php", setup.testAds ? testAdKeys : ""},
      {"/api_v1/ad_ng_list.php", linkExceptions},
      {"/api_v1/get_movie_urlstall.php", "http://" + host + "/movie"},
      {"/install/tolvane_install.php", "ok"},
      {"/APN/regist.php", "ok"},
  };
  for (const auto& [path, answer] : answers) {
    // The array ends with this function while the handler lives on, so each handler takes a copy
    // of its text.
    server.Get(exactly(path), [text = answer](const Request&, Response& response) {
      response.set_content(text, plainText);
    });
  }

  // A name has no dots and no leading slash, so it cannot lead out of the folder.
  server.Get(R"(/art/(\w[\w/]{0,80}\.png))",
             [art = setup.assetFolder / "art"](const Request& request, Response& response) {
               // A file that cannot be read and an empty one both end as 404, and the error
               // handler then puts its page in place of this body.
               const std::string picture = contentsOf(art / request.matches.str(1)).value_or("");
               if (picture.empty()) response.status = notFound;
               response.set_content(picture, "image/png");
             });

  // The wrapper picks the overload for handlers that return nothing. The page is rendered without
  // values, so outside a table's block it may hold no `{{key}}`.
  server.set_error_handler(httplib::Server::Handler([pages](const Request&, Response& response) {
    response.set_content(pages->render("missing.html"), html);
  }));
}

}  // namespace tolvane
