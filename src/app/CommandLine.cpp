/*
 * Turns the argument list into a CommandLine, or into an error text for the first thing that is
 * wrong. Parse handles the save commands on their own, then walks the options once from left to
 * right, with ParseNumber and ParseClock checking the values. Rules that concern several options
 * are checked only after that walk, so the order in which they were typed does not matter to them.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <limits>

#include "app/HomeShowcase.h"

namespace {

// Accepts a number only if it fills the whole text: "12x" stops before the end, and an empty text,
// a leading space or a plus sign is an error for from_chars. A value too large for T is refused as
// well, before the range is looked at. On failure out keeps its old value. The bounds and out must
// have the same type, because T is deduced from all of them.
template <class T>
bool ParseNumber(const std::string& text, T min, T max, T& out) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
  out = value;
  return true;
}

}  // namespace

// Joined into one literal, so the pointer stays valid for the whole program. The defaults and
// ranges are plain text here and must be kept in step with Parse by hand.
const char* CommandLine::Usage() {
  return "usage: sticksiege [options]\n"
         "       sticksiege save dump FILE     print the save file FILE as JSON\n"
         "       sticksiege save check FILE    exit 0 if FILE holds a readable record, else 1\n"
         "options:\n"
         "  --headless           run without a window (tests, autoplay, benchmarks)\n"
         "  --scene N            start in scene N (0 start-up, 1 home, 2..25 levels 1..24,\n"
         "                       26 demo, 27 test level)\n"
         "  --frames F           headless: run F frames of 1/60 s, then exit (default 600)\n"
         "  --seed S             seed of the random decisions (deterministic runs)\n"
         "  --data-dir DIR       keep the save file in DIR instead of the user's data directory\n"
         "  --screenshot FILE    headless: render the last frame to FILE (PNG)\n"
         "  --lose-focus         headless: the window loses the focus before the last frame (a level\n"
         "                       opens its pause panel)\n"
         "  --sound              headless: open the sound device and play at the pace of the wall\n"
         "                       clock (SDL_AUDIODRIVER=disk records what the device is given)\n"
         "  --autoplay           headless: a bot plays the level to its end and prints a JSON line\n"
         "  --campaign           headless: bots play from the record on, through home, level after\n"
         "                       level (start-up scene); a JSON line per level and one at the end\n"
         "  --until-level N      the campaign ends once map level N (1 to 24) is won (default 24)\n"
         "  --home-view VIEW     headless: the home scene with a filled inventory and one panel\n"
         "                       staged for --screenshot: inventory, skill, ability, item-detail,\n"
         "                       shop, shop-detail, drag-green, drag-red\n"
         "  --ads ok|slow|fail   how the simulated advertising network answers (default ok)\n"
         "  --clock T            the local time the game sees, e.g. 2026-12-25T08:00\n"
         "  --help               show this text\n";
}

std::optional<engine::LocalDateTime> CommandLine::ParseClock(const std::string& text) {
  // YYYY-MM-DDTHH:MM[:SS]
  if (text.size() != 16 && text.size() != 19) return std::nullopt;
  // Reads one number at a fixed position: for 2026-12-25T08:00, position 11 and length 2 give
  // "08", so the hour is 8. The length check above guarantees that the positions up to the minutes
  // exist.
  const auto field = [&text](std::size_t at, std::size_t length, int min, int max, int& out) {
    return ParseNumber(text.substr(at, length), min, max, out);
  };
  engine::LocalDateTime t;
  if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':') return std::nullopt;
  if (!field(0, 4, 1, 9999, t.year) || !field(5, 2, 1, 12, t.month) || !field(8, 2, 1, 31, t.day) ||
      !field(11, 2, 0, 23, t.hour) || !field(14, 2, 0, 59, t.minute)) {
    return std::nullopt;
  }
  // The length is tested first because the short form ends at position 16, and taking the seconds
  // from it would throw. Without seconds, t.second keeps its initial value.
  if (text.size() == 19 && (text[16] != ':' || !field(17, 2, 0, 59, t.second))) return std::nullopt;
  // A day the month does not have (the 31st of April) is refused.
  if (engine::LocalDateTime::FromTicks(t.Ticks()).Date() != t.Date()) return std::nullopt;
  return t;
}

// Expects the arguments without the program's name. When it returns nothing, error says why.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  // Only the first argument can select a save command. Further along, "save" is an unknown option.
  if (!args.empty() && args[0] == "save") {
    if (args.size() != 3 || (args[1] != "dump" && args[1] != "check")) {
      error = "save needs: save dump FILE | save check FILE";
      return std::nullopt;
    }
    cl.mode = args[1] == "dump" ? Mode::SAVE_DUMP : Mode::SAVE_CHECK;
    cl.saveFile = args[2];
    return cl;
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the value and moves i onto it, so the loop does not read it as an
    // option. What it looks like is not checked here: in "--seed --headless" the seed's value is
    // "--headless", which then fails as a number.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = "option " + a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // Parsing goes on, so a bad option after --help is still reported.
      cl.mode = Mode::HELP;
    } else if (a == "--headless") {
      cl.mode = Mode::HEADLESS;
    } else if (a == "--autoplay") {
      cl.autoplay = true;
    } else if (a == "--sound") {
      cl.sound = true;
    } else if (a == "--lose-focus") {
      cl.loseFocus = true;
    } else if (a == "--campaign") {
      cl.campaign = true;
    } else if (a == "--until-level") {
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, 1, 24, cl.untilLevel)) {
        error = "--until-level wants a map level from 1 to 24, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--scene") {
      if (!value(v)) return std::nullopt;
      // Only the range is checked here, not whether a scene with this number exists.
      if (!ParseNumber(v, 0, 63, cl.scene)) {
        error = "--scene wants a scene's build index (0 to 25; development scenes above), not '" + v + "'";
        return std::nullopt;
      }
      // Remembers that a scene was asked for, even if it is the default one. The campaign check at
      // the end needs this.
      cl.sceneGiven = true;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, 0LL, 1'000'000'000LL, cl.frames)) {
        error = "--frames wants a whole number from 0 to 1000000000, not '" + v + "'";
        return std::nullopt;
      }
      // Lets an autoplay run tell a requested frame count from the default.
      cl.framesGiven = true;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      // Parsed into a plain unsigned, the type of both bounds. Negative input is refused, not
      // wrapped round, since from_chars takes no minus sign for unsigned types.
      unsigned seed = 0;
      if (!ParseNumber(v, 0u, std::numeric_limits<unsigned>::max(), seed)) {
        error = "--seed wants a whole number from 0 to 4294967295, not '" + v + "'";
        return std::nullopt;
      }
      cl.seed = seed;
    } else if (a == "--data-dir") {
      if (!value(cl.dataDir)) return std::nullopt;
      if (cl.dataDir.empty()) {
        error = "--data-dir wants a directory";
        return std::nullopt;
      }
    } else if (a == "--screenshot") {
      if (!value(cl.screenshot)) return std::nullopt;
    } else if (a == "--clock") {
      if (!value(v)) return std::nullopt;
      cl.clock = ParseClock(v);
      if (!cl.clock) {
        error = "--clock wants a local time as YYYY-MM-DDTHH:MM, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--home-view") {
      if (!value(cl.homeView)) return std::nullopt;
      if (!HomeShowcase::IsView(cl.homeView)) {
        error =
            "--home-view wants one of " + std::string(HomeShowcase::VIEWS) + ", not '" + cl.homeView + "'";
        return std::nullopt;
      }
      // The view implies the home scene and replaces a --scene given before it. It also counts as
      // a given scene, so --home-view together with --campaign is refused below.
      cl.scene = 1;
      cl.sceneGiven = true;
    } else if (a == "--ads") {
      if (!value(cl.ads)) return std::nullopt;
      if (cl.ads != "ok" && cl.ads != "slow" && cl.ads != "fail") {
        error = "--ads wants ok, slow or fail, not '" + cl.ads + "'";
        return std::nullopt;
      }
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  // Checked after the loop, so "--autoplay --headless" is as good as the other way round. Help
  // passes too, as its mode is no longer WINDOW.
  if (cl.mode == Mode::WINDOW &&
      (!cl.screenshot.empty() || cl.autoplay || cl.campaign || cl.loseFocus || cl.sound)) {
    error = "--screenshot, --lose-focus, --sound, --autoplay and --campaign need --headless";
    return std::nullopt;
  }
  if (cl.campaign && cl.sceneGiven) {
    error = "--campaign starts where the game does, at the start-up scene: leave out --scene";
    return std::nullopt;
  }
  if (cl.campaign && cl.autoplay) {
    error = "--campaign and --autoplay are two different runs: choose one";
    return std::nullopt;
  }
  return cl;
}
