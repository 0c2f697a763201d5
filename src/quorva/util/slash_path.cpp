/*
 * Joins two path parts with a slash and cleans the result as text, without touching any file
 * system. It splits the joined string on slashes, drops empty and "." segments, lets ".." cancel
 * the segment before it, and rebuilds the path with a leading slash when the joined string began
 * with one.
 */
#include "quorva/util/slash_path.h"

#include <vector>

namespace quorva::util {

std::string JoinSlashPath(std::string_view first, std::string_view second) {
  std::string joined;
  for (std::string_view part : {first, second}) {
    if (part.empty()) continue;
    if (!joined.empty()) joined += '/';
    joined += part;
  }
  if (joined.empty()) return "";
  const bool rooted = joined[0] == '/';
  std::vector<std::string_view> segments;
  std::string_view rest = joined;
  while (!rest.empty()) {
    const size_t slash = rest.find('/');
    const std::string_view seg = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (seg.empty() || seg == ".") continue;
    // A ".." removes the last real segment. At the root it is dropped, so "/../a" gives "/a". On a
    // relative path it is kept when nothing remains to cancel, so "../a" joined with "../.." gives
    // "../..".
    if (seg == "..") {
      if (!segments.empty() && segments.back() != "..") {
        segments.pop_back();
      } else if (!rooted) {
        segments.push_back(seg);  // above a relative start: kept
      }
      continue;
    }
    segments.push_back(seg);
  }
  std::string clean = rooted ? "/" : "";
  for (size_t i = 0; i < segments.size(); ++i) {
    if (i > 0) clean += '/';
    clean += segments[i];
  }
  // When everything cancels, as with "a" and "..", the result is "."; a rooted path never gets
  // here empty because clean already holds "/".
  return clean.empty() ? "." : clean;
}

}  // namespace quorva::util
